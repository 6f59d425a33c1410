// How the renderer combines an object with what lies below it. Auto takes the parent's mode.
#pragma once

namespace platform {

enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase };

} // namespace platform
