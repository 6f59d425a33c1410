/*
 * Tries a script out before it is used: a ReplyMaker builds each entry's reply, reckons its
 * condition and makes its changes as it does for a live request, but under Reading::Sample and
 * against a sample request. Nothing is sent, and the tallies used are thrown away. The first fault
 * ends the check with its reason in error.
 */
#include "sandbox/ScriptCheck.h"

#include "sandbox/MessageFields.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace vexar::sandbox {

using google::protobuf::Message;
using Reading = ReplyMaker::Reading;

ScriptCheck::ScriptCheck(const MessageCatalogue& catalogue, const ReplyMaker& maker)
    : m_catalogue(catalogue), m_maker(maker) {}

bool ScriptCheck::passes(const ReplyScript& script, std::optional<std::uint16_t> requestId,
                         std::string& error) const {
    // Stays null for the connection's script, and also for a known id whose message the catalogue
    // gives no class; entries are then checked without a request to read from.
    std::unique_ptr<Message> sampleRequest;
    if (requestId) {
        if (!m_catalogue.knows(*requestId)) {
            error = "the catalogue has no message id " + std::to_string(*requestId);
            return false;
        }
        std::string ignored;
        sampleRequest = m_catalogue.newMessage(*requestId, ignored);
    }
    if (sampleRequest) {
        MessageFields::addSampleElements(*sampleRequest);
    }
    for (const auto& entry : script.entries()) {
        // Tests the id rather than the sample, so the script of a request without a class may
        // still reply.
        if (!requestId && entry.keyword != "push") {
            error = ReplyMaker::placeOf(entry) + ": a connection asks nothing, so its script only pushes";
            return false;
        }
        if (!checkEntry(entry, sampleRequest.get(), error)) {
            return false;
        }
    }
    return true;
}

bool ScriptCheck::choosesBy(std::uint16_t requestId, const std::string& field, std::string& error) const {
    std::string ignored;
    // A null request passes here; an id the catalogue does not know is refused by passes(), which
    // loadVariant calls next.
    const auto request = m_catalogue.knows(requestId) ? m_catalogue.newMessage(requestId, ignored) : nullptr;
    if (request && !MessageFields::isChoosable(request->GetDescriptor()->FindFieldByName(field))) {
        error = "request " + std::to_string(requestId) + " has no field " + field + " of one number, flag or text";
        return false;
    }
    return true;
}

bool ScriptCheck::checkEntry(const ReplyScript::Entry& entry, const Message* request, std::string& error) const {
    // Fresh for each entry, so what one entry sets cannot help or spoil the check of the next.
    Placeholders::Tallies sampleTallies;
    const ReplyMaker::BuiltReply built = m_maker.build(entry, request, Reading::Sample, sampleTallies);
    if (!built.error.empty()) {
        error = built.error;
        return false;
    }
    if (!checkCount(entry, request, error)) {
        return false;
    }
    // Only a condition that cannot be reckoned fails; one that comes to false under sample values
    // is a good one.
    if (!m_maker.conditionHolds(entry, request, Reading::Sample, sampleTallies)) {
        error = ReplyMaker::unreckonedCondition(entry);
        return false;
    }
    std::vector<std::string> problems;
    if (!m_maker.makeChanges(entry, request, Reading::Sample, sampleTallies, problems)) {
        error = problems.front();
        return false;
    }
    return true;
}

bool ScriptCheck::checkCount(const ReplyScript::Entry& entry, const Message* request, std::string& error) const {
    if (entry.timesField.empty()) {
        return true;
    }
    if (entry.timesField.starts_with(ReplyMaker::TALLY_PREFIX)) {
        Placeholders::Tallies sampleTallies;
        if (!ReplyMaker::wholeNumber(m_maker.tallyCount(entry, request, Reading::Sample, sampleTallies))) {
            error = ReplyMaker::placeOf(entry) + ": times $" + entry.timesField + ": its key names no whole number";
            return false;
        }
        return true;
    }
    const std::string place = ReplyMaker::placeOf(entry) + ": times $REQUEST." + entry.timesField + ": ";
    if (request == nullptr) {
        error = place + "there is no request to count from";
        return false;
    }
    // ScriptedReplies::copiesOf dereferences this field without a null test, so a script with a
    // misspelt name must be stopped here.
    if (!MessageFields::isWholeNumber(request->GetDescriptor()->FindFieldByName(entry.timesField))) {
        error = place + "the request has no whole-number field " + entry.timesField;
        return false;
    }
    return true;
}

} // namespace vexar::sandbox
