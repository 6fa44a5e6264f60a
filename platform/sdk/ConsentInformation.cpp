/*
 * Holds one process-wide consent state and answers from it whether the player still has to be
 * asked. Configure replaces the settings and forgets the status, Update settles the status later
 * through SdkDispatcher, and RecordAnswer moves it to Obtained and saves the answer in the event
 * log's directory. The saved file is read back only by an Update that finds consent required and
 * not yet Obtained.
 */
#include "platform/sdk/ConsentInformation.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/AtomicWrite.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/SdkDispatcher.h"

namespace tb::sdk {

namespace {

constexpr const char* kFile = "consent.json";

struct ConsentState {
    ConsentConfig config = ConsentConfig::FromEnvironment();
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
};

ConsentState& State() {
    static ConsentState state;
    return state;
}

std::filesystem::path AnswerFile() {
    const std::filesystem::path dir = EventLog::Directory();
    return dir.empty() ? dir : dir / kFile;
}

// A missing file reads as empty text, which is not JSON, so the result stays false and the player
// is asked again. Only "answered" is looked at: a refusal counts as an answer too.
bool AnsweredBefore() {
    const std::filesystem::path file = AnswerFile();
    if (file.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool answered = false;
    if (auto json = ParseJson(text)) ReadJsonField(*json, "answered", answered);
    return answered;
}

}  // namespace

bool ConsentConfig::RegionRequiresConsent(std::string_view region) {
    // Trimming and lower-casing come first, so " UK " matches as "uk"; an empty region matches
    // nothing.
    const std::string code = ToLower(Trim(region));
    return code == "eea" || code == "uk" || code == "ch";
}

ConsentConfig ConsentConfig::FromEnvironment() {
    ConsentConfig config;
    if (const char* region = std::getenv("TAMBLO_CONSENT_REGION")) {
        config.regionRequiresConsent = RegionRequiresConsent(region);
    }
    return config;
}

void ConsentInformation::Configure(ConsentConfig config) {
    ConsentState& state = State();
    state.config = std::move(config);
    state.status = ConsentStatus::Unknown;
    state.updated = false;
}

const ConsentConfig& ConsentInformation::Config() {
    return State().config;
}

void ConsentInformation::Update(const ConsentRequestParameters&, UpdateCompletion completion) {
    // The delay is taken at the call, but the rest of the configuration is read when the work
    // runs, so a Configure in between changes the outcome.
    SdkDispatcher::Post(State().config.delaySeconds, [completion = std::move(completion)] {
        ConsentState& state = State();
        if (state.config.updateError) {
            // A failure leaves the status and the updated flag alone, so an earlier successful
            // update still counts.
            if (completion) completion(state.config.updateError);
            return;
        }
        if (!state.config.regionRequiresConsent) {
            // An Obtained status is kept without reading the file, which matters when the answer
            // could not be saved.
            state.status = ConsentStatus::NotRequired;
        } else if (state.status != ConsentStatus::Obtained) {
            state.status = AnsweredBefore() ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        state.updated = true;
        if (completion) completion(std::nullopt);
    });
}

ConsentStatus ConsentInformation::Status() {
    return State().status;
}

bool ConsentInformation::IsConsentFormAvailable() {
    return State().updated;
}

void ConsentInformation::RecordAnswer(bool consent) {
    // Set before the file is touched, so the answer holds for this process even with no data
    // directory or a failed write.
    State().status = ConsentStatus::Obtained;
    const std::filesystem::path file = AnswerFile();
    if (file.empty()) return;
    std::string why;
    if (!WriteFileAtomically(file, DumpJson(Json{{"answered", true}, {"consent", consent}}) + "\n", &why))
        tb::LogOnce("sdk.consent.write", tb::LogLevel::Warning,
                    Str("The consent answer could not be saved: ", why));
}

}  // namespace tb::sdk
