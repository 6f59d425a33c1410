/*
 * Reads a component's properties by key and type, giving the caller's fallback when the key is
 * absent or holds another type.
 */
#include "platform/layout/LayoutProperties.h"

namespace platform {
namespace {

template <typename T> T valueOr(const LayoutProperties& properties, std::string_view key, T fallback) {
    const auto* value = properties.find(key);
    // The type must match exactly and nothing is converted: number() on a property holding the
    // text "12" gives the fallback, and so does flag() on the number 1.
    const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr;
    return typed != nullptr ? *typed : std::move(fallback);
}

} // namespace

const LayoutProperties::Value* LayoutProperties::find(std::string_view key) const {
    const auto found = m_values.find(key);
    // Points into the map, so it holds while the property stays there.
    return found != m_values.end() ? &found->second : nullptr;
}

double LayoutProperties::number(std::string_view key, double fallback) const {
    return valueOr(*this, key, fallback);
}

std::string LayoutProperties::text(std::string_view key, std::string fallback) const {
    return valueOr(*this, key, std::move(fallback));
}

bool LayoutProperties::flag(std::string_view key, bool fallback) const {
    return valueOr(*this, key, fallback);
}

} // namespace platform
