// A class that can be found by name at run time (in a library or in the application's own code)
// and made without arguments. The client's classes are linked into the program; code that is
// linked in registers a definition for each class that others look up by name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace vexar {

class ClassDefinition {
public:
    // Makes a new instance, handed out in the std::any (by convention a std::shared_ptr).
    using Factory = std::function<std::any()>;

    ClassDefinition(std::string name, Factory factory) : m_name(std::move(name)), m_factory(std::move(factory)) {}

    // A definition that makes std::make_shared<T>(), handed out as std::shared_ptr<As>.
    template <typename T, typename As = T>
    static std::shared_ptr<const ClassDefinition> of(std::string name) {
        return std::make_shared<const ClassDefinition>(
            std::move(name), [] { return std::any(std::shared_ptr<As>(std::make_shared<T>())); });
    }

    const std::string& name() const { return m_name; }
    std::any newInstance() const { return m_factory ? m_factory() : std::any(); }

private:
    std::string m_name;
    Factory m_factory;
};

} // namespace vexar
