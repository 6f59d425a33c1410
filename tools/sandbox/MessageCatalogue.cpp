/*
 * Turns the JSON catalogue into a map from message id to body class name and makes protobuf
 * messages from that map. Filling happens in load alone, and the lookups afterwards only read. An
 * id without a body stays in the map under an empty name, which lets newMessage give a different
 * reason for it than for an unknown id.
 */
#include "sandbox/MessageCatalogue.h"

#include <charconv>
#include <fstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace vexar::sandbox {
namespace {

// The whole key must be one decimal number that fits 16 bits: "4100" gives 4100, while "", "12a",
// "-1" and "65536" give nothing.
std::optional<std::uint16_t> idOf(const std::string& key) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::optional<MessageCatalogue> MessageCatalogue::load(const std::filesystem::path& path,
                                                       std::string& error) {
    std::ifstream file(path);
    // With exceptions off, a parse that fails yields a discarded value, which is not an object and
    // so ends in the error below.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    const auto ids = document.is_object() ? document.find("ids") : document.end();
    if (!file || ids == document.end() || !ids->is_object()) {
        error = path.string() + " is not the protocol catalogue (no \"ids\" object)";
        return std::nullopt;
    }
    MessageCatalogue catalogue;
    for (const auto& [key, entry] : ids->items()) {
        const auto id = idOf(key);
        if (!id || !entry.is_object()) {
            error = path.string() + ": \"" + key + "\" is not a message id with its entry";
            return std::nullopt;
        }
        const auto body = entry.find("class");
        // A missing or non-text "class" is stored as "", so knows() still holds for the id.
        catalogue.m_classes[*id] = body != entry.end() && body->is_string() ? body->get<std::string>() : "";
    }
    return catalogue;
}

std::string MessageCatalogue::className(std::uint16_t id) const {
    const auto found = m_classes.find(id);
    return found == m_classes.end() ? std::string() : found->second;
}

std::string MessageCatalogue::describe(std::uint16_t id) const {
    const std::string body = className(id);
    return std::to_string(id) + (body.empty() ? "" : " " + body);
}

std::unique_ptr<google::protobuf::Message> MessageCatalogue::newMessage(std::uint16_t id,
                                                                        std::string& error) const {
    if (!knows(id)) {
        error = "the catalogue has no message id " + std::to_string(id);
        return nullptr;
    }
    const std::string body = className(id);
    if (body.empty()) {
        error = "message " + std::to_string(id) + " has no body";
        return nullptr;
    }
    // The generated pool looks types up by full name, so "LS2U_Login" is sought as
    // "protocol.LS2U_Login".
    const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
        std::string(PACKAGE) + "." + body);
    const auto* prototype =
        descriptor ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)
                   : nullptr;
    if (prototype == nullptr) {
        error =
            "the class " + body + " of message " + std::to_string(id) + " is not compiled into the program";
        return nullptr;
    }
    // The factory keeps the prototype; the caller owns the new message.
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

} // namespace vexar::sandbox
