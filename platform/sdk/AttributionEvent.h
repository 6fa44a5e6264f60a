#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tb::sdk {

// One attribution event: identified by its token, with callback parameters (for the game's own
// servers) and partner parameters (for the networks), each in the order added.
class AttributionEvent {
public:
    explicit AttributionEvent(std::string eventToken) : token_(std::move(eventToken)) {}

    void AddCallbackParameter(std::string key, std::string value) {
        callback_.emplace_back(std::move(key), std::move(value));
    }
    void AddPartnerParameter(std::string key, std::string value) {
        partner_.emplace_back(std::move(key), std::move(value));
    }

    const std::string& Token() const { return token_; }
    const std::vector<std::pair<std::string, std::string>>& CallbackParameters() const { return callback_; }
    const std::vector<std::pair<std::string, std::string>>& PartnerParameters() const { return partner_; }

private:
    std::string token_;
    std::vector<std::pair<std::string, std::string>> callback_;
    std::vector<std::pair<std::string, std::string>> partner_;
};

}  // namespace tb::sdk
