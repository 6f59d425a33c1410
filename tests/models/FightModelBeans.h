// The beans the fight model injects besides the player's own model: the loader queue (without
// HTTP, over no folder) and the sound registry over a silent output. For the tests of the
// models and commands that hold a fight model. The container owns them.
#pragma once

#include "platform/container/Container.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/NullSoundOutput.h"

#include <memory>
#include <string>

namespace modeltest {

class FightModelBeans {
public:
    struct Added {
        std::shared_ptr<platform::LoaderQueue> loaders;
        std::shared_ptr<platform::SoundManager> sounds;
    };

    static Added addTo(platform::Container& container) {
        Added added{std::make_shared<platform::LoaderQueue>(nullptr, platform::LocalFiles{}), nullptr};
        const auto sound = std::make_shared<Sound>();
        added.sounds = std::shared_ptr<platform::SoundManager>(sound, &sound->manager);
        container.addBean(platform::BeanAddition::of(added.loaders));
        container.addBean(platform::BeanAddition::of(added.sounds));
        return added;
    }

private:
    struct Sound {
        platform::NullSoundOutput output;
        platform::SoundManager manager{output};
    };
};

} // namespace modeltest
