/*
 * Turns a parsed script into one the game can run: each tour step is replaced by plain launch,
 * click and wait steps around a toy's own block. LoadGameScript parses the file and passes its
 * errors on to ExpandTour, which copies the other steps in order and calls AppendToy for each toy
 * that matches. Problems pile up in one list instead of stopping at the first, and a script is
 * returned only when that list is empty.
 */
#include "app/TourScript.h"

#include <utility>

#include "app/SceneTable.h"
#include "platform/automation/ScriptParser.h"

namespace tamblo {
namespace {

void AppendToy(const toykit::ToyManifest& toy, const tb::ScriptStep& tour, const std::string& tourFile,
               std::vector<tb::ScriptStep>& out, std::vector<tb::ScriptError>& errors) {
    const std::string scene(toy.scene);
    const std::string block = scene + " tour block";
    if (toy.tour.empty()) {
        errors.push_back({tourFile, tour.line, "tour: " + scene + " has no tour block"});
        return;
    }
    tb::ScriptParseResult parsed = tb::ParseScript(toy.tour, block);
    if (!parsed.Ok()) {
        errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
        return;
    }
    // One copy serves the launch, the click and the wait in turn, so a field set for one stays for
    // the next. That is why the text is cleared before the wait.
    tb::ScriptStep step = tour;
    step.command = tb::ScriptCommand::Launch;
    step.text = scene;
    out.push_back(step);
    for (tb::ScriptStep& inner : parsed.steps) {
        inner.file = block;
        out.push_back(std::move(inner));
    }
    step.command = tb::ScriptCommand::Click;
    step.text = std::string(kTourHomeButton);
    out.push_back(step);
    step.command = tb::ScriptCommand::Wait;
    step.text.clear();
    step.seconds = kTourHomeSeconds;
    out.push_back(step);
}

}  // namespace

tb::Script ExpandTour(tb::Script script, std::span<const toykit::ToyManifest* const> toys,
                      std::vector<tb::ScriptError>& errors) {
    std::vector<tb::ScriptStep> steps;
    steps.reserve(script.steps.size());
    for (tb::ScriptStep& step : script.steps) {
        if (step.command != tb::ScriptCommand::Tour) {
            steps.push_back(std::move(step));
            continue;
        }
        const std::string& file = step.file.empty() ? script.fileName : step.file;
        bool found = false;
        for (const toykit::ToyManifest* toy : toys) {
            if (!step.text.empty() && toy->scene != step.text) continue;
            found = true;
            AppendToy(*toy, step, file, steps, errors);
        }
        // A toy that matched but failed in AppendToy counts as found, so it is not reported as
        // unknown as well. A bare tour over an empty list adds neither steps nor errors.
        if (!found && !step.text.empty())
            errors.push_back({file, step.line, "tour: no toy '" + step.text + "' in the catalogue"});
    }
    script.steps = std::move(steps);
    return script;
}

std::optional<tb::Script> LoadGameScript(const std::string& path, std::string& errors) {
    tb::ScriptParseResult parsed = tb::LoadScriptFile(path);
    std::vector<tb::ScriptError> problems = std::move(parsed.errors);
    tb::Script script = ExpandTour(parsed.ToScript(), Catalogue(), problems);
    for (const tb::ScriptError& e : problems) errors += e.ToString() + "\n";
    if (!problems.empty()) return std::nullopt;
    return script;
}

}  // namespace tamblo
