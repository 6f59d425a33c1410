// The properties a layout gives a UI component: names with a flag, a number or a text each (the
// text input's "maxChars", "displayAsPassword", "prompt"). The kit's component factories read
// them with a fallback for what the layout leaves out or gives in another type.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class LayoutProperties {
public:
    using Value = std::variant<bool, double, std::string>;

    void set(std::string key, Value value) { m_values.insert_or_assign(std::move(key), std::move(value)); }
    bool has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    // nullptr when absent.
    const Value* find(std::string_view key) const;

    double number(std::string_view key, double fallback = 0.0) const;
    std::string text(std::string_view key, std::string fallback = {}) const;
    bool flag(std::string_view key, bool fallback = false) const;

    const std::map<std::string, Value, std::less<>>& values() const { return m_values; }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace platform
