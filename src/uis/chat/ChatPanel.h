// The foldable chat bar at the lower left of the hub: a tab bar of the world, guild and system
// channels, the lines of the selected channel, an input field with a send button and, on the
// world tab, the free world lines left today or the price of the next one. One panel is cached
// as "ChatPanel" and moved between its hosts (the city, the guild window, the guild-war fight
// window); each host adds it on top and calls init. ChatPanelMediator feeds it the chat lists
// of SelfModel and turns CLICK_SEND into the chat request.
#pragma once

#include "models/vo/ChatSendVO.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class List;
class ListCollection;
class MovieClip;
class TabBar;
class TextField;
class TextInput;
} // namespace platform

namespace vexar {

class ChatPanel : public BaseWnd {
public:
    // The mode (world or guild, by the selected tab) and the text as typed.
    static constexpr ClickKind<ChatSendVO> CLICK_SEND{"CLICK_SEND"};

    // The layout library of the city's windows and the frame rate of its clips.
    static constexpr const char* CITY_LAYOUT = "citylayout";
    static constexpr double CITY_FRAME_RATE = 30;
    // Free world lines a day and the gold price of each further one, as the server applies them.
    static constexpr std::int32_t FREE_LINES = 10;
    static constexpr std::int32_t LINE_PRICE = 5;

    // What the panel shows: the live lists of the three channels (none until the first setData)
    // and the world lines sent today.
    struct Data {
        std::shared_ptr<platform::ListCollection> world;
        std::shared_ptr<platform::ListCollection> guild;
        std::shared_ptr<platform::ListCollection> sys;
        std::int32_t count = 0;
    };

    // Built folded on the world tab; invisible in the store-review mode.
    ChatPanel();

    // A host has just taken the panel: an unfolded panel folds.
    void init();
    // Inserts the guild tab between world and system, or takes it out; nothing when the tabs
    // already say so.
    void setHasGuild(bool has);
    void setData(const Data& data);
    void clearInput();
    // The world lines sent today changed.
    void updateCount(std::int32_t count);

    bool isUnfolded() const;
    bool hasGuildTab() const;

    // Lets go of the lists before the content goes.
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Fold {
        std::shared_ptr<platform::MovieClip> clip;
        std::shared_ptr<platform::MovieClip> channelClip;
        std::shared_ptr<platform::DisplayObjectContainer> channelHolder;
        std::shared_ptr<platform::DisplayObjectContainer> chatHolder;
    };

    Fold buildFold(const std::string& symbol, const std::string& buttonName, void (ChatPanel::*onPlayed)());
    void buildTabBar();
    void buildContent();
    void buildInput(platform::DisplayObjectContainer& content);
    void buildList(platform::DisplayObjectContainer& content);

    void play(Fold& fold);
    void onShowPlayed();
    void onHidePlayed();
    void settle(Fold& from, Fold& to);

    enum class Channel { World, Guild, System };
    Channel selectedChannel() const;
    void showSelectedTab();
    void showCounter();
    std::int32_t sendMode() const;

    Fold m_show;
    Fold m_hide;
    std::shared_ptr<platform::TabBar> m_tabBar;
    std::shared_ptr<platform::Sprite> m_content;
    std::shared_ptr<platform::TextInput> m_txtChat;
    std::shared_ptr<platform::TextField> m_txtFree;
    std::shared_ptr<platform::Sprite> m_price;
    std::shared_ptr<platform::Button> m_btnSend;
    std::shared_ptr<platform::List> m_list;
    Data m_data;
};

} // namespace vexar
