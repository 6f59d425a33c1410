// The kit's components that layouts declare ({"kind": "component", "component": "TextInput", ...}),
// registered with the layout runtime so that a window built from a layout gets working inputs
// instead of placeholders. The client registers them once at start-up, before the first window.
//
// "TextInput" reads the properties "width" and "height" (the box, 200 x 30 when not given),
// "prompt", "maxChars", "displayAsPassword" and the typed text's "font", "size", "colour"
// ("#RRGGBB") and "align" ("left", "center", "right"), which the prompt takes too, dimmed; the
// window sets the rest.
#pragma once

namespace platform {

class ComponentRegistry;

// Adds the factories the registry lacks; those it has are kept, so a second call changes nothing.
void registerKitComponents(ComponentRegistry& registry);

} // namespace platform
