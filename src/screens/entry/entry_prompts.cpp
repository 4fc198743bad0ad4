/*
 * Puts a prompt on the screen, reads one number and writes it to the project fields the prompt
 * lists; the asset functions chain such prompts in a fixed order.
 */
#include "screens/entry/entry_prompts.h"

#include "model/entry_rules.h"

namespace quorvex::screens::entry {

void ask(App& app, const NumberPrompt& prompt)
{
    console::Console& console = app.console;
    model::Project& project = app.project;
    if (prompt.lineBefore) console.newLine();
    if (prompt.row > 0) console.locate(prompt.row, prompt.column);
    // The label belongs to the prompt: a refused line asks both again.
    const std::string label = prompt.label > 0 ? project.lineLabels[prompt.label] : "";
    float value = console.inputNumber(label + std::string(prompt.text));
    if (prompt.percent) value = model::percentAsFraction(value);
    // Unused slots of the array are null member pointers and are skipped, so a prompt with one
    // target writes one field.
    for (const ProjectValue target : prompt.targets)
        if (target) project.*target = value;
    if (prompt.lineAfter) console.newLine();
}

void askFixedAssetAdValorem(App& app)
{
    ask(app, prompts::fixedAssetAdValorem);
    // Works from the rate just stored, so it has to follow the prompt.
    model::deriveFixedAssetAdValoremCost(app.project);
}

void askAssets(App& app)
{
    ask(app, prompts::landCost);
    ask(app, prompts::depreciableAssets);
    ask(app, prompts::investmentTaxCredit);
}

}  // namespace quorvex::screens::entry
