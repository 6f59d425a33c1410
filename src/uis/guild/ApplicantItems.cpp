/*
 * Builds a page by giving PooledPage a fresh sprite.
 */
#include "uis/guild/ApplicantItems.h"

#include "platform/display/Sprite.h"

namespace vexar {

ApplicantItems::ApplicantItems(MySwf& layout) : PooledPage(std::make_shared<platform::Sprite>(), layout) {}

} // namespace vexar
