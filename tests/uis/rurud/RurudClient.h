// The fixture of the mech detail window's tests in the whole client over the sample tables and
// layouts: owned mechs delivered as the server lists them, the window opened as the hangar's set
// button opens it, taps and swipes on the stage, and a record of the events the window raises.
#pragma once

#include "support/client/MechClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/vexar.pb.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/RurudParam.h"
#include "uis/rurud/RurudWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mechtest {

class RurudClient : public MechClient {
protected:
    // The listeners come before the start-up chain, so they hear each event before its command.
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        MechClient::SetUp();
    }

    void listen(platform::EventDispatcher& events) {
        using vexar::EnumEventType;
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            alerts.push_back(alert->message);
            lastAlertConfirms = alert->bConfirm;
            lastAlertOk = alert->okEvtType;
        });
        for (const std::string name :
             {EnumEventType::NEXT_GUIDE.name(), EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
              EnumEventType::UPDATE_VEXAR.name(), EnumEventType::EFFECT_ADVANCE.name(),
              EnumEventType::UPDATE_PILOT_LIST.name(), EnumEventType::SHOW_VIEWADVANCE.name(),
              EnumEventType::SHOW_VIEWMS.name(), EnumEventType::SHOW_VIEWITEM.name(), EnumEventType::SHOW_SKILL.name(),
              EnumEventType::SHOW_VIEWPILOT.name(), EnumEventType::SHOW_ALLEQUIP.name(),
              EnumEventType::START_ABSORB.name(), EnumEventType::ABSORB_SCUSS.name(),
              EnumEventType::UPDATE_VEXAR_LIST.name()}) {
            events.addEventListener(name, [this, name](const platform::Event& event) {
                raised.push_back(name);
                lastData[name] = event.data;
            });
        }
        events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
            raised.push_back("ERROR_CODE " + std::to_string(*event.as(EnumEventType::ERROR_CODE)));
        });
        events.addEventListener(EnumEventType::SHOW_ZHANLIEFFECT.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_ZHANLIEFFECT " + std::to_string(*event.as(EnumEventType::SHOW_ZHANLIEFFECT)));
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
        });
    }

    // Owned mechs as the server lists them, then put in this order.
    void own(std::initializer_list<Organism> mechs) {
        protocol::Channel2U_AllOrganism page;
        for (const Organism& mech : mechs) {
            fill(*page.add_vorganisms(), mech);
        }
        page.set_bfinished(1);
        receive(4108, page);
        vexar::PlayerVO::List<vexar::VexarVO> ordered;
        for (const Organism& mech : mechs) {
            ordered.push_back(mechByDbid(mech.dbid));
        }
        player->vexarVec = ordered;
    }
    std::shared_ptr<vexar::VexarVO> mechByDbid(std::int32_t dbid) const {
        return player->getVexarByDBID(static_cast<std::uint32_t>(dbid));
    }
    // A pair of the mech at a troop position (troop 1 main, 3 help), in the slot list and the grid.
    std::shared_ptr<vexar::VexarWithPilotVO> field(std::int32_t dbid, std::int32_t troop, std::int32_t pos) {
        auto pair = std::make_shared<vexar::VexarWithPilotVO>();
        pair->dbID = static_cast<std::uint32_t>(1000 + dbid);
        pair->vexar = mechByDbid(dbid);
        pair->vexarDBID = static_cast<std::uint32_t>(dbid);
        pair->troopID = troop;
        pair->pos = pos;
        player->vexarWithPilotVec.push_back(pair);
        player->placeInTroop(pair);
        return pair;
    }

    // As the hangar's set button: the mech layouts loaded, then the detail window.
    void openDetail(std::int32_t dbid, const char* tab = vexar::RurudWnd::NOT_CHANGE_PANE) {
        using vexar::EnumEventType;
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("gnakugroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_RURUD, vexar::RurudParam{mechByDbid(dbid), tab}));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
        raised.clear();
        alerts.clear();
    }
    void raise(const platform::EventKey<platform::NoData>& key) {
        client.container()->dispatcher().dispatch(key);
        client.runFrame();
    }
    std::shared_ptr<vexar::RurudWnd> window() const { return vexar::cachedWindow<vexar::RurudWnd>(); }
    template <typename Tab> std::shared_ptr<Tab> findTab() const { return testsupport::firstOfType<Tab>(window()); }
    // The text of the named field below the object (a dotted path), or a note that there is none.
    static std::string textAt(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(root, path));
        return field ? field->text() : "(no " + path + ")";
    }
    std::string header(const std::string& name) const {
        return textAt(window(), (vexar::BaseWnd::getResName("spr_rurud_frame") + ".") + name);
    }
    bool shownAt(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) const {
        const auto object = testsupport::childAt(root, path);
        return object && object->visible();
    }
    void tap(const platform::DisplayObject& object) { client.tap(object); }
    void tapNamed(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        const auto object = testsupport::childAt(root, path);
        ASSERT_TRUE(object) << path;
        tap(*object);
    }
    // The visible object of that name anywhere on the stage, such as an alert's buttons.
    std::shared_ptr<platform::DisplayObject> onStage(const std::string& name) {
        return visibleNamed(client.engine().stage(), name);
    }
    static std::shared_ptr<platform::DisplayObject> visibleNamed(const platform::DisplayObjectContainer& container,
                                                                 const std::string& name) {
        for (const auto& child : container.children()) {
            if (!child->visible()) {
                continue;
            }
            if (child->name() == name) {
                return child;
            }
            if (const auto* inner = child->asContainer()) {
                if (auto found = visibleNamed(*inner, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }

    std::vector<std::string> raised;
    std::map<std::string, std::any> lastData;
    std::vector<std::string> alerts;
    bool lastAlertConfirms = false;
    vexar::MessageVO::Action lastAlertOk;
};

} // namespace mechtest
