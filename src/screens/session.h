// The flow state of the screens: set by one screen, read by the next to decide where to
// go. It belongs to the program's session, not to the project: nothing below the
// screens reads or writes it. The codes are floats, as every value of the program is.
#pragma once

#include <string>

namespace quorvex::screens {

// The values of the flow codes below.
struct DataState {
    static constexpr float project = 0;    // a project is in memory
    static constexpr float noProject = 1;  // none is
    static constexpr float resumed = 2;    // a screen resumed by Esc at the command bar, or an item edit
};
struct EntryMode {
    static constexpr float guided = 0;      // the guided entry of a new project
    static constexpr float itemOrPass = 2;  // an item chosen on the data inputs screen, or a pass run
    static constexpr float editing = 5;     // the data inputs screen has been shown
};
struct ErrorContext {
    static constexpr float none = 0;
    static constexpr float save = 1;
    static constexpr float load = 2;
    static constexpr float listing = 3;
    static constexpr float printing = 4;
    static constexpr float reportFile = 5;
};

struct Session {
    std::string keyIn;  // the last key or answer typed
    float dataState = DataState::project;
    float entryMode = EntryMode::guided;
    float editItem = 0;
    std::string fileSpec;
    std::string fileName;
    float fileChannel = 0;
    float reportChannel = 0;
    float errorContext = ErrorContext::none;
    float period = 0;
    float entryAmount = 0;
    float entryRejected = 0;
    std::string exitKey;
    std::string okAnswer;
    // Window of the data output screen and of the period strip.
    float firstShownPeriod = 0;
    float windowFirst = 0;
    float windowLast = 0;
    float operatingLast = 0;
    // The page of the data output screen that "/" left, for Esc at the command bar.
    float outputPage = 0;
    // The wipe between screens: the pause of each step (the controls menu's item 8, or
    // the 800 the program sets by itself after the third wipe) and the wipes counted.
    float winkRate = 0;
    float wipeCount = 0;
};

}  // namespace quorvex::screens
