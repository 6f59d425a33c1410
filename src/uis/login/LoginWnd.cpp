#include "uis/login/LoginWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "platform/ui/TextInput.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"
#include "uis/login/LoginLayout.h"

namespace vexar {
namespace {

constexpr const char* ACCOUNT_CHARACTERS = "0-9a-zA-Z";
constexpr const char* MOBILE_CHARACTERS = "0-9";
// The account panel's name takes this many characters, except where the operator's account
// service limits it (the layout's limit then holds).
constexpr std::int32_t OTHER_NAME_MAX_CHARS = 100;
constexpr double INPUT_TEXT_SIZE = 28;
// The device's sans-serif font, which the inputs edit in on Android.
constexpr const char* ANDROID_EDITOR_FONT = "_sans";

constexpr std::array<const char*, 5> PANEL_NAMES = {"operation", "login", "reg", "other", "reset"};
constexpr std::array<const char*, 15> BUTTONS = {
    "operation.btnopautologin", "operation.btnoplogin", "operation.btnopreg",   "login.btnlogin",
    "login.btnother",           "reg.btnreg",           "reg.btnregreturn",     "other.btnotherlogin",
    "other.btnotherautologin",  "other.btnotherreg",    "other.btnforget",      "other.btnotherclose",
    "reset.btnsms",             "reset.btnreset",       "reset.btnresetreturn",
};

bool onAccountServiceEdition() {
    return GlobalConfig::g_Platform == "ios" || GlobalConfig::g_Platform == "ios_t";
}

} // namespace

LoginWnd::LoginWnd(const std::string& account) {
    _swf = createSwf(LOGIN_LAYOUT);
    const auto layout = _swf->createSprite(getResName("spr_login"));
    addQuiackChild(layout);
    findParts(layout);
    setUpInputs();
    for (const char* button : BUTTONS) {
        SwfHelper::getInstance().configBtnHandler(layout, button, clickListener());
    }
    if (m_txtAccount) {
        m_txtAccount->setText(account);
    }
    showStartPanel();
}

void LoginWnd::findParts(const std::shared_ptr<platform::Sprite>& layout) {
    const LayoutParts parts(layout, "LoginWnd");
    for (std::size_t panel = 0; panel < PANEL_COUNT; ++panel) {
        m_panels[panel] = parts.find<platform::DisplayObject>(PANEL_NAMES[panel]);
    }
    m_txtAccount = parts.find<platform::TextField>("login.txtname");
    m_regName = parts.find<platform::TextInput>("reg.txtname");
    m_regPwd = parts.find<platform::TextInput>("reg.txtpwd");
    m_otherName = parts.find<platform::TextInput>("other.txtname");
    m_otherPwd = parts.find<platform::TextInput>("other.txtpwd");
    m_resetName = parts.find<platform::TextInput>("reset.txtname");
    m_resetMobile = parts.find<platform::TextInput>("reset.txtmobile");
    m_resetSms = parts.find<platform::TextInput>("reset.txtsms");
    m_resetPwd = parts.find<platform::TextInput>("reset.txtpwd");
}

void LoginWnd::setUpInputs() {
    const bool android = GlobalFunction::osType() == "android";
    for (const auto& input : {m_regName, m_regPwd, m_otherName, m_otherPwd, m_resetName, m_resetMobile, m_resetSms,
                              m_resetPwd}) {
        if (!input) {
            continue;
        }
        input->setRestrict(input == m_resetMobile ? MOBILE_CHARACTERS : ACCOUNT_CHARACTERS);
        uiUtils::initPromptFactory(*input, INPUT_TEXT_SIZE);
        if (android) {
            input->textDisplay().setFontName(ANDROID_EDITOR_FONT);
            input->textDisplay().setFontSize(INPUT_TEXT_SIZE);
            input->textDisplay().setColour(0xFFFFFF);
        }
    }
    // Every password is masked, not only the account panel's: a typed secret is never shown.
    for (const auto& password : {m_regPwd, m_otherPwd, m_resetPwd}) {
        if (password) {
            password->setDisplayAsPassword(true);
        }
    }
    if (m_otherName && !onAccountServiceEdition()) {
        m_otherName->setMaxChars(OTHER_NAME_MAX_CHARS);
    }
}

void LoginWnd::update(const std::string& account) {
    if (m_txtAccount) {
        m_txtAccount->setText(account);
    }
    showOnly(LOGIN);
    for (const auto& input : {m_regName, m_regPwd, m_otherName, m_otherPwd, m_resetName, m_resetMobile, m_resetSms,
                              m_resetPwd}) {
        empty(input);
        reattach(input);
    }
}

void LoginWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!changesPanel(click->targetName)) {
        raisesClick(click);
    }
}

bool LoginWnd::changesPanel(const std::string& button) {
    if (button == "btnoplogin" || button == "btnother") {
        openOtherPanel();
    } else if (button == "btnopreg" || button == "btnotherreg") {
        openRegPanel();
    } else if (button == "btnregreturn" || button == "btnotherclose") {
        closeRegAndOther();
    } else if (button == "btnforget") {
        openResetPanel();
    } else if (button == "btnresetreturn") {
        closeResetPanel();
    } else {
        return false;
    }
    return true;
}

bool LoginWnd::raisesClick(const std::shared_ptr<ClickVO>& click) {
    const std::string& button = click->targetName;
    if (button == "btnlogin") {
        dispatchClick(click, CLICK_LOGIN, std::nullopt);
    } else if (button == "btnotherlogin") {
        dispatchClick(click, CLICK_LOGIN, typedAccount(m_otherName, m_otherPwd));
    } else if (button == "btnreg") {
        dispatchClick(click, CLICK_REG, typedAccount(m_regName, m_regPwd));
    } else if (button == "btnopautologin" || button == "btnotherautologin") {
        dispatchClick(click, CLICK_AUTOLOGIN);
    } else if (button == "btnsms") {
        dispatchClick(click, CLICK_SMS, SmsRequest{textOf(m_resetName), textOf(m_resetMobile)});
    } else if (button == "btnreset") {
        dispatchClick(click, CLICK_RESET,
                      ResetRequest{textOf(m_resetName), textOf(m_resetPwd), textOf(m_resetMobile), textOf(m_resetSms)});
    } else {
        return false;
    }
    return true;
}

void LoginWnd::showOnly(Panel shown) {
    for (std::size_t panel = 0; panel < PANEL_COUNT; ++panel) {
        if (m_panels[panel]) {
            m_panels[panel]->setVisible(panel == static_cast<std::size_t>(shown));
        }
    }
}

void LoginWnd::showStartPanel() {
    const bool remembered = m_txtAccount && !m_txtAccount->text().empty();
    showOnly(remembered ? LOGIN : OPERATION);
}

void LoginWnd::openOtherPanel() {
    empty(m_otherName);
    empty(m_otherPwd);
    showOnly(OTHER);
}

void LoginWnd::openRegPanel() {
    for (const auto& input : {m_regName, m_regPwd}) {
        empty(input);
        reattach(input);
    }
    showOnly(REG);
}

void LoginWnd::closeRegAndOther() {
    for (const auto& input : {m_regName, m_regPwd, m_otherName, m_otherPwd}) {
        empty(input);
        reattach(input);
    }
    showStartPanel();
}

void LoginWnd::openResetPanel() {
    if (m_resetName) {
        m_resetName->setText(textOf(m_otherName));
    }
    reattach(m_otherName);
    reattach(m_otherPwd);
    showOnly(RESET);
}

void LoginWnd::closeResetPanel() {
    for (const auto& input : {m_resetName, m_resetMobile, m_resetSms, m_resetPwd}) {
        reattach(input);
        empty(input);
    }
    showOnly(OTHER);
}

LoginWnd::Account LoginWnd::typedAccount(const std::shared_ptr<platform::TextInput>& name,
                                         const std::shared_ptr<platform::TextInput>& pwd) {
    return Account{textOf(name), textOf(pwd)};
}

std::string LoginWnd::textOf(const std::shared_ptr<platform::TextInput>& input) {
    return input ? input->text() : std::string();
}

void LoginWnd::empty(const std::shared_ptr<platform::TextInput>& input) {
    if (input) {
        input->setText({});
    }
}

void LoginWnd::reattach(const std::shared_ptr<platform::TextInput>& input) {
    platform::DisplayObjectContainer* panel = input ? input->parent() : nullptr;
    if (!panel) {
        return;
    }
    input->clearFocus();
    const int place = panel->getChildIndex(input.get());
    const auto keep = input->protect();
    panel->removeChild(input.get());
    panel->addChildAt(input, place);
}

} // namespace vexar
