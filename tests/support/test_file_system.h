// A folder of its own for each test, as the current directory of a file system that
// reports a fixed free space and can be told to fail a save part-way.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/file_contents.h"

namespace quorvex::testing {

class TestFileSystem : public files::FileSystem {
public:
    TestFileSystem()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~TestFileSystem() override { std::filesystem::remove_all(folder_); }
    TestFileSystem(const TestFileSystem&) = delete;
    TestFileSystem& operator=(const TestFileSystem&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    std::filesystem::path currentDirectory() const override { return folder_; }
    std::uintmax_t freeSpace(const std::filesystem::path&) const override { return 1234567; }

    // Writes fail with errnoValue once this many bytes are written (ENOSPC: a full disk).
    void failWritesAfter(std::size_t bytes, int errnoValue = ENOSPC)
    {
        writeLimit_ = bytes;
        writeErrno_ = errnoValue;
    }
    long writeSome(int descriptor, const char* bytes, std::size_t count) override
    {
        if (written_ >= writeLimit_) {
            errno = writeErrno_;
            return -1;
        }
        // Short writes up to the limit, as a disk that fills up gives them.
        const std::size_t allowed = std::min(count, writeLimit_ - written_);
        const long done = FileSystem::writeSome(descriptor, bytes, allowed);
        if (done > 0) written_ += static_cast<std::size_t>(done);
        return done;
    }

    // Helpers for arranging and checking files in the folder.
    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& name) const { return fileContents(folder_ / name); }
    // Every name in the folder, sorted, separated by blanks.
    std::string names() const
    {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        std::string joined;
        for (const auto& name : all) joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

private:
    std::filesystem::path folder_;
    std::size_t writeLimit_ = static_cast<std::size_t>(-1);
    int writeErrno_ = 0;
    std::size_t written_ = 0;
};

}  // namespace quorvex::testing
