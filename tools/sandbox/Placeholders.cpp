#include "sandbox/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace vexar::sandbox {
namespace {

constexpr std::string_view TALLY_PREFIX = "TALLY.";
constexpr std::string_view KEYS_PREFIX = "KEYS.";

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> applied(std::int64_t left, char operation, std::int64_t right) {
    std::int64_t result = 0;
    const bool overflow = operation == '+'   ? __builtin_add_overflow(left, right, &result)
                          : operation == '-' ? __builtin_sub_overflow(left, right, &result)
                                             : __builtin_mul_overflow(left, right, &result);
    return overflow ? std::nullopt : std::optional<std::int64_t>(result);
}

// Reads the text from one placeholder on: its name, its reckoning and what it stands for.
class Reader {
public:
    Reader(std::string_view text, const Placeholders::Lookup& lookup, Placeholders::Tallies* tallies)
        : m_text(text), m_lookup(lookup), m_tallies(tallies) {}

    // The placeholder whose "$" is at `dollar`: what it stands for, and where it ends; the
    // placeholder's own text when it stands for nothing.
    std::string expandAt(std::size_t dollar, std::size_t& end) {
        const std::string_view name = nameAt(dollar + 1, end);
        if (name.empty()) {
            return std::string(m_text.substr(dollar, end - dollar));
        }
        const std::size_t nameEnd = end;
        std::optional<std::string> value;
        if (name.starts_with(KEYS_PREFIX) && m_tallies != nullptr) {
            value = keysOf(name.substr(KEYS_PREFIX.size()));
        } else if (name.starts_with(TALLY_PREFIX) && m_tallies != nullptr) {
            const auto tallyName = keyed(name.substr(TALLY_PREFIX.size()), end);
            value = tallyName ? tally(*tallyName, end) : std::nullopt;
        } else {
            value = m_lookup(name);
            if (value && startsReckoning(end)) {
                const auto number = wholeNumber(*value);
                const auto reckoned = number ? reckon(*number, end) : std::nullopt;
                value = reckoned ? std::optional<std::string>(std::to_string(*reckoned)) : std::nullopt;
            }
        }
        if (!value) {
            end = nameEnd;
            return std::string(m_text.substr(dollar, end - dollar));
        }
        return *value;
    }

private:
    // The name from `from`; a trailing "." ends a sentence, not a name.
    std::string_view nameAt(std::size_t from, std::size_t& end) const {
        end = from;
        while (end < m_text.size() && isNameCharacter(m_text[end])) {
            ++end;
        }
        while (end > from && m_text[end - 1] == '.') {
            --end;
        }
        return m_text.substr(from, end - from);
    }

    bool operandAt(std::size_t at) const {
        return at < m_text.size() && (isDigit(m_text[at]) || m_text[at] == '$');
    }

    // An operator at `at` with an operand right after it.
    bool startsReckoning(std::size_t at) const {
        return at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-' || m_text[at] == '*') &&
               operandAt(at + 1);
    }

    // One operand from `at`: a whole number or a placeholder that stands for one.
    std::optional<std::int64_t> operand(std::size_t& at) {
        if (m_text[at] == '$') {
            std::size_t end = at + 1;
            const std::string_view name = nameAt(at + 1, end);
            at = end;
            const auto value = valueOf(name, at);
            return value ? wholeNumber(*value) : std::nullopt;
        }
        std::size_t end = at;
        while (end < m_text.size() && isDigit(m_text[end])) {
            ++end;
        }
        const auto number = wholeNumber(m_text.substr(at, end - at));
        at = end;
        return number;
    }

    // `value` with the operations from `at` on applied, left to right.
    std::optional<std::int64_t> reckon(std::int64_t value, std::size_t& at) {
        std::optional<std::int64_t> result = value;
        while (result && startsReckoning(at)) {
            const char operation = m_text[at++];
            const auto right = operand(at);
            result = right ? applied(*result, operation, *right) : std::nullopt;
        }
        return result;
    }

    // What a name stands for, without a change: a tally's value (its key read from `at`), or
    // the lookup's.
    std::optional<std::string> valueOf(std::string_view name, std::size_t& at) {
        if (name.empty()) {
            return std::nullopt;
        }
        if (!name.starts_with(TALLY_PREFIX) || m_tallies == nullptr) {
            return m_lookup(name);
        }
        const auto tallyName = keyed(name.substr(TALLY_PREFIX.size()), at);
        return tallyName ? std::optional<std::string>(std::to_string(tallyOf(*tallyName))) : std::nullopt;
    }

    // "[k1, k2]": the keys, in ascending order, of the keyed tallies of a name ("claimed71" is
    // "claimed" keyed 71) that are not 0; "[]" when there are none.
    std::string keysOf(std::string_view name) const {
        std::vector<std::int64_t> keys;
        for (auto found = m_tallies->lower_bound(name); found != m_tallies->end(); ++found) {
            const std::string_view tally = found->first;
            if (!tally.starts_with(name)) {
                break;
            }
            const auto key = wholeNumber(tally.substr(name.size()));
            if (key && found->second != 0) {
                keys.push_back(*key);
            }
        }
        std::sort(keys.begin(), keys.end());
        std::string list;
        for (const std::int64_t key : keys) {
            list += (list.empty() ? "" : ", ") + std::to_string(key);
        }
        return "[" + list + "]";
    }

    std::int64_t tallyOf(std::string_view name) const {
        const auto found = m_tallies->find(name);
        return found == m_tallies->end() ? 0 : found->second;
    }

    // A tally's name, with the whole number its key names after an "@" at `at`
    // ("level@REQUEST.ncomponentdbid": "level300"; a key may be another tally, unkeyed); nothing
    // when the key names no whole number.
    std::optional<std::string> keyed(std::string_view name, std::size_t& at) {
        if (at >= m_text.size() || m_text[at] != '@') {
            return std::string(name);
        }
        std::size_t end = at + 1;
        const std::string_view key = nameAt(at + 1, end);
        at = end;
        const auto value = key.starts_with(TALLY_PREFIX)
                               ? std::optional<std::string>(std::to_string(tallyOf(key.substr(TALLY_PREFIX.size()))))
                               : (key.empty() ? std::nullopt : m_lookup(key));
        const auto number = value ? wholeNumber(*value) : std::nullopt;
        return number ? std::optional<std::string>(std::string(name) + std::to_string(*number)) : std::nullopt;
    }

    // "$TALLY.name", with a change ("=", "+=", "-=") or a reckoning after it.
    std::optional<std::string> tally(std::string_view name, std::size_t& at) {
        const std::int64_t current = tallyOf(name);
        char change = 0;
        if (at < m_text.size() && m_text[at] == '=' && operandAt(at + 1)) {
            change = '=';
            at += 1;
        } else if (at + 1 < m_text.size() && (m_text[at] == '+' || m_text[at] == '-') && m_text[at + 1] == '=' &&
                   operandAt(at + 2)) {
            change = m_text[at];
            at += 2;
        }
        if (change == 0) {
            const auto reckoned = reckon(current, at);
            return reckoned ? std::optional<std::string>(std::to_string(*reckoned)) : std::nullopt;
        }
        const auto first = operand(at);
        const auto amount = first ? reckon(*first, at) : std::nullopt;
        const auto changed = !amount ? std::nullopt : change == '=' ? amount : applied(current, change, *amount);
        if (!changed) {
            return std::nullopt;
        }
        (*m_tallies)[std::string(name)] = *changed;
        return std::to_string(*changed);
    }

    std::string_view m_text;
    const Placeholders::Lookup& m_lookup;
    Placeholders::Tallies* m_tallies;
};

} // namespace

std::string Placeholders::expand(std::string_view text, const Lookup& lookup, Tallies* tallies) {
    std::string expanded;
    expanded.reserve(text.size());
    Reader reader(text, lookup, tallies);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t dollar = text.find('$', at);
        if (dollar == std::string_view::npos) {
            expanded.append(text.substr(at));
            break;
        }
        expanded.append(text.substr(at, dollar - at));
        std::size_t end = dollar + 1;
        expanded.append(reader.expandAt(dollar, end));
        at = end;
    }
    return expanded;
}

} // namespace vexar::sandbox
