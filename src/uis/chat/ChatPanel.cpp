/*
 * Builds two movie clips, one that plays the unfolding and one that plays the folding, and keeps
 * one of them visible; which one it is records whether the panel is folded. A click plays the
 * visible clip, and at its end settle swaps the clips and moves the single tab bar and content
 * into the other's holders. The selected tab and the number of tabs decide the channel, from which
 * the list, the input, the counter and the send mode follow.
 */
#include "uis/chat/ChatPanel.h"

#include "common/ClickVO.h"
#include "enums/EnumChatModel.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "uis/chat/ChatItemRenderer.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"

namespace vexar {
namespace {

constexpr double PANEL_X = -2;
constexpr double PANEL_Y = 593;
constexpr double TAB_GAP = -20;
constexpr double INPUT_X = 14;
constexpr double INPUT_Y = 28;
constexpr double LIST_X = 4;
constexpr double LIST_Y = 92;
constexpr double LIST_WIDTH = 500;
constexpr double LIST_HEIGHT = 420;
constexpr double PRICE_DX = 15;
constexpr double PRICE_DY = -2;
constexpr double INPUT_FONT_SIZE = 18;
constexpr std::uint32_t INPUT_COLOUR = 0xFFFFFF;
constexpr std::int32_t MAX_CHARS = 100;
constexpr std::int32_t MAX_CHARS_WESTERN = 250;
// The guild tab sits at index 1 when it is there, and the tab count alone tells whether it is.
// Another tab would need changes in hasGuildTab and selectedChannel.
constexpr int GUILD_TAB = 1;
constexpr int TABS_WITH_GUILD = 3;

bool isWesternLanguage() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

} // namespace

ChatPanel::ChatPanel() {
    _swf = createSwf(CITY_LAYOUT, CITY_FRAME_RATE);
    const bool wide = GameSession::windows().stageWidth >= DesignSize::kWideStageWidth;
    m_show = buildFold("mc_chat_show", "btnchatshow", &ChatPanel::onShowPlayed);
    m_hide = buildFold("mc_chat_hide", "btnchathide", &ChatPanel::onHidePlayed);
    for (const Fold* fold : {&m_show, &m_hide}) {
        fold->clip->setPosition(PANEL_X - (wide ? DesignSize::kWideShift : 0), PANEL_Y);
        addQuiackChild(fold->clip);
    }
    // Starting with only the show clip visible is what makes the panel folded.
    m_hide.clip->setVisible(false);
    buildTabBar();
    buildContent();
    if (m_show.channelHolder) {
        m_show.channelHolder->addQuiackChild(m_tabBar);
    }
    if (m_show.chatHolder) {
        m_show.chatHolder->addQuiackChild(m_content);
    }
    // Comes after the tab bar and the content are built, because it uses the price and the list
    // without checking them.
    showSelectedTab();
    setVisible(!GlobalConfig::g_bForAudit);
}

// Prepares one clip at rest on frame 0 with looping off, so that it plays once per click and then
// calls onPlayed to swap the clips. Holders the layout lacks stay null, and settle skips them.
ChatPanel::Fold ChatPanel::buildFold(const std::string& symbol, const std::string& buttonName,
                                     void (ChatPanel::*onPlayed)()) {
    Fold fold;
    fold.clip = _swf->createMovieClip(symbol);
    fold.clip->setLoop(false);
    fold.clip->gotoAndStop(0);
    const LayoutParts parts(fold.clip, "ChatPanel");
    if (const auto bg = parts.find<platform::DisplayObject>("bg")) {
        bg->setTouchable(false);
    }
    fold.channelClip = parts.find<platform::MovieClip>("mcchannel");
    if (fold.channelClip) {
        fold.channelClip->setLoop(false);
        fold.channelClip->gotoAndStop(0);
    }
    fold.channelHolder = parts.find<platform::DisplayObjectContainer>("mcchannel.channel");
    fold.chatHolder = parts.find<platform::DisplayObjectContainer>("chat");
    SwfHelper::getInstance().configBtnHandler(fold.clip, buttonName, clickListener());
    fold.clip->setCompleteFunction([this, onPlayed] { (this->*onPlayed)(); });
    return fold;
}

void ChatPanel::buildTabBar() {
    m_tabBar = std::make_shared<platform::TabBar>();
    m_tabBar->setName("tabbar");
    m_tabBar->setGap(TAB_GAP);
    for (const char* key : {"world", "guild", "sys"}) {
        m_tabBar->addTab(tabItem(key));
    }
    // The first tab is selected before the listener is added, so a change signalled here cannot
    // reach showSelectedTab while the price and the list are still unset.
    m_tabBar->setSelectedIndex(0);
    m_tabBar->change.add([this](platform::TabBar&) { showSelectedTab(); });
}

// The key "guild" leads to "spr_tabbar_guild_normal" and "spr_tabbar_guild_sel", each passed
// through getResName. Sprites are created on each call, so a guild tab that comes back gets new
// ones.
platform::TabBarItem ChatPanel::tabItem(const std::string& key) {
    const std::string prefix = "spr_tabbar_" + key;
    return {_swf->createSprite(getResName(prefix + "_normal")),
            _swf->createSprite(getResName(prefix + "_sel"))};
}

void ChatPanel::buildContent() {
    m_content = std::make_shared<platform::Sprite>();
    m_content->setName("content");
    buildInput(*m_content);
    buildList(*m_content);
}

void ChatPanel::buildInput(platform::DisplayObjectContainer& content) {
    const auto input = _swf->createSprite("spr_chat_input");
    input->setPosition(INPUT_X, INPUT_Y);
    content.addQuiackChild(input);
    const LayoutParts parts(input, "ChatPanel");
    m_txtChat = parts.find<platform::TextInput>("txtchat");
    m_txtFree = parts.find<platform::TextField>("txtfree");
    m_btnSend = SwfHelper::getInstance().configBtnHandler(input, "btnsend", clickListener());
    if (m_txtChat) {
        m_txtChat->setMaxChars(isWesternLanguage() ? MAX_CHARS_WESTERN : MAX_CHARS);
        platform::TextField& typed = m_txtChat->textDisplay();
        typed.setFontName(MySwf::fallbackFont());
        typed.setFontSize(INPUT_FONT_SIZE);
        typed.setColour(INPUT_COLOUR);
        m_txtChat->setPrompt(GlobalString::TEXTFIELD_PROMPT);
        uiUtils::initPromptFactory(*m_txtChat, INPUT_FONT_SIZE);
    }
    // The price stands where the free-lines text is, since showCounter shows at most one of the
    // two. Without that field it falls back to (15, -2) inside the input sprite.
    const double freeX = m_txtFree ? m_txtFree->x() : 0;
    const double freeY = m_txtFree ? m_txtFree->y() : 0;
    m_price = SwfHelper::getInstance().createMoney(s_commSwf(), LINE_PRICE, true,
                                                   static_cast<std::int32_t>(freeX + PRICE_DX),
                                                   static_cast<std::int32_t>(freeY + PRICE_DY), input.get());
    m_price->setName("price");
    m_price->setTouchable(false);
}

void ChatPanel::buildList(platform::DisplayObjectContainer& content) {
    // The row factory captures its own copy of the layout pointer and not the panel, so creating a
    // row does not depend on this.
    auto layout = _swf;
    m_list = std::make_shared<platform::List>(
        juggler(), LIST_WIDTH, LIST_HEIGHT, [layout] { return std::make_shared<ChatItemRenderer>(*layout); });
    m_list->setName("list");
    m_list->setGap(0);
    m_list->setHasElasticEdges(true);
    m_list->setSnapScrollPositionsToPixels(true);
    m_list->setPosition(LIST_X, LIST_Y);
    content.addQuiackChild(m_list);
}

void ChatPanel::init() {
    // The visible hide clip means unfolded, so playing it folds the panel; a folded one is left
    // alone.
    if (m_hide.clip->visible()) {
        play(m_hide);
    }
}

void ChatPanel::setHasGuild(bool has) {
    if (has == hasGuildTab()) {
        return;
    }
    if (has) {
        m_tabBar->addTabAt(tabItem("guild"), GUILD_TAB);
    } else {
        m_tabBar->removeTabAt(GUILD_TAB);
    }
    // The same index can now mean another channel: index 1 is System with two tabs and Guild with
    // three. The content is therefore refilled even if the selection has not moved.
    showSelectedTab();
}

void ChatPanel::setData(const Data& data) {
    m_data = data;
    showSelectedTab();
}

void ChatPanel::clearInput() {
    if (m_txtChat) {
        m_txtChat->setText({});
    }
}

void ChatPanel::updateCount(std::int32_t count) {
    m_data.count = count;
    showCounter();
}

bool ChatPanel::isUnfolded() const {
    // The answer changes when a clip has finished, not at the click: during the unfolding it is
    // still false, and during the folding still true.
    return m_hide.clip->visible();
}

bool ChatPanel::hasGuildTab() const {
    return m_tabBar->numTabs() == TABS_WITH_GUILD;
}

// With three tabs the indices 0, 1 and 2 give World, Guild and System; with two tabs index 1 gives
// System. An index outside the tabs also ends as System, where nothing can be sent.
ChatPanel::Channel ChatPanel::selectedChannel() const {
    const int index = m_tabBar->selectedIndex();
    if (index == 0) {
        return Channel::World;
    }
    return index == GUILD_TAB && hasGuildTab() ? Channel::Guild : Channel::System;
}

void ChatPanel::showSelectedTab() {
    const Channel channel = selectedChannel();
    showCounter();
    if (m_txtChat) {
        // The system channel is read-only: its input field is hidden and its send button disabled,
        // which sendMode relies on.
        m_txtChat->setVisible(channel != Channel::System);
    }
    if (m_btnSend) {
        m_btnSend->setEnabled(channel != Channel::System);
    }
    const auto& shown = channel == Channel::World   ? m_data.world
                        : channel == Channel::Guild ? m_data.guild
                                                    : m_data.sys;
    m_list->setDataProvider(shown);
}

void ChatPanel::showCounter() {
    const bool onWorld = selectedChannel() == Channel::World;
    // With 7 lines sent the text offers 3 more; from 10 on the price takes its place. The text is
    // written only while lines are free, so it cannot show zero or less.
    const bool free = m_data.count < FREE_LINES;
    if (m_txtFree) {
        if (free) {
            m_txtFree->setText(
                GlobalString::generateString(GlobalString::FREE_CHAT, FREE_LINES - m_data.count));
        }
        m_txtFree->setVisible(onWorld && free);
    }
    m_price->setVisible(onWorld && !free);
}

std::int32_t ChatPanel::sendMode() const {
    // System would also fall to the public mode here, but its send button is disabled.
    return selectedChannel() == Channel::Guild ? EnumChatModel::chatmode_guild
                                               : EnumChatModel::chatmode_public;
}

void ChatPanel::play(Fold& fold) {
    fold.clip->gotoAndPlay(0);
    if (fold.channelClip) {
        fold.channelClip->gotoAndPlay(0);
    }
    // onHidePlayed hid the content at the last folding, so it must be visible again before the
    // unfolding starts.
    if (&fold == &m_show) {
        m_content->setVisible(true);
    }
}

// Ends either animation: the finished clip is hidden and rewound to frame 0 for its next turn, and
// the other one takes over the tab bar and the content. Both clips share these two objects, so the
// tab selection and the typed text survive the swap.
void ChatPanel::settle(Fold& from, Fold& to) {
    from.clip->setVisible(false);
    from.clip->gotoAndStop(0);
    if (from.channelClip) {
        from.channelClip->gotoAndStop(0);
    }
    if (to.channelHolder) {
        to.channelHolder->addQuiackChild(m_tabBar);
    }
    to.clip->setVisible(true);
    if (to.chatHolder) {
        to.chatHolder->addQuiackChild(m_content);
    }
}

void ChatPanel::onShowPlayed() {
    settle(m_show, m_hide);
}

void ChatPanel::onHidePlayed() {
    settle(m_hide, m_show);
    // Hidden only now, so the content stays in view while the folding plays.
    m_content->setVisible(false);
}

void ChatPanel::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnchatshow" || click->targetName == "btnchathide") {
        // Both buttons toggle, and the visible clip decides the direction, not the button's name.
        play(m_show.clip->visible() ? m_show : m_hide);
    } else if (click->targetName == "btnsend") {
        // The text goes out as typed and stays in the field until clearInput is called.
        dispatchClick(click, CLICK_SEND,
                      ChatSendVO{sendMode(), m_txtChat ? m_txtChat->text() : std::string()});
    }
}

void ChatPanel::dispose() {
    // The list gives up its provider before the base class disposes the content, since the
    // provider is shared with m_data and came from the caller of setData.
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
