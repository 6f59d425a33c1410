#include "global/GlobalVar.h"

#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "platform/log/Log.h"

namespace vexar {

std::uint32_t& GlobalVar::g_width = GameSession::s_session.m_client.g_width;
std::uint32_t& GlobalVar::g_height = GameSession::s_session.m_client.g_height;
std::uint32_t& GlobalVar::g_halfWidth = GameSession::s_session.m_client.g_halfWidth;
std::uint32_t& GlobalVar::g_halfHeight = GameSession::s_session.m_client.g_halfHeight;

double& GlobalVar::g_ServerTime = GameSession::s_session.m_client.g_ServerTime;

platform::Signal<>& GlobalVar::g_sigLoop = GameSession::s_session.m_sigLoop;
std::shared_ptr<platform::EventDispatcher>& GlobalVar::g_Dispather =
    GameSession::s_session.m_client.g_Dispather;

bool& GlobalVar::g_bMobile = GameSession::s_session.m_client.g_bMobile;

std::map<std::string, std::shared_ptr<platform::DisplayObject>>& GlobalVar::g_Views =
    GameSession::s_session.m_client.g_Views;

std::int32_t& GlobalVar::g_speedFactor = GameSession::s_session.m_login.g_speedFactor;

const std::array<std::uint32_t, 5> GlobalVar::g_arrColor = {0xFFFFFF, 0x99FF00, 0x0099FF, 0x9933FF, 0xFF9900};
const std::array<std::string_view, 5> GlobalVar::g_arrColorStr = {"#ffffff", "#99ff00", "#0099ff", "#9933ff", "#ff9900"};

const std::array<std::string_view, 10> GlobalVar::g_romanNum = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
std::array<std::string, 10>& GlobalVar::g_chineseNum = GameSession::s_session.m_client.g_chineseNum;

// Mech names of the normal edition that store review must not see. The lone digit is one of
// them; in the contained form it matches any name that holds the digit, when no earlier row does.
// NOTE: this list was written for the client; keep it in step with the mech names of the data.
const std::array<std::string_view, 80> GlobalVar::g_arrNameSrc = {
    "暴风", "雷霆", "天启", "毁灭者", "守护者", "审判", "苍穹", "烈焰", "寒冰", "飓风",
    "追猎者", "铁壁", "裂空", "破晓", "星辰", "黑曜", "赤霄", "幽影", "疾风", "重锤",
    "雷鸣", "狂战士", "钢铁之心", "深渊", "极光", "流星", "天穹卫士", "炎魔", "霜狼", "银翼",
    "黑豹", "金刚", "远征者", "先驱", "荒原", "秩序", "混沌", "光辉", "黄昏", "壁垒",
    "铁拳", "焚天", "碎星", "怒涛", "磐石", "雷暴", "7", "獠牙", "夜枭", "天罚",
    "圣裁", "猎鹰", "巨鲸", "狂雷", "魔方", "龙卷", "天枢", "玄铁", "幻影", "炽天使",
    "北极星", "黑洞", "赤焰", "狂潮", "铁卫", "风暴之眼", "湮灭", "苍狼", "白夜", "零式",
    "虚空", "神威", "星陨", "逆鳞", "烈阳", "霸王", "天狼", "噬星者", "钢翼", "终焉",
};

const std::array<std::string_view, 80> GlobalVar::g_arrNameDst = {
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵",
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵",
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵",
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵",
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵",
};

std::int32_t& GlobalVar::g_guildWar_relive_time = GameSession::s_session.m_login.g_guildWar_relive_time;
std::int32_t& GlobalVar::g_guildWar_action_time = GameSession::s_session.m_login.g_guildWar_action_time;
const std::array<std::int32_t, 19> GlobalVar::g_guildWar_change_pos = {
    19, 16, 17, 18, 13, 14, 15, 8, 9, 10, 11, 12, 5, 6, 7, 2, 3, 4, 1};

bool& GlobalVar::g_bSummer = GameSession::s_session.m_client.g_bSummer;

std::string GlobalVar::auditWholeName(std::string_view name) {
    if (!GlobalConfig::g_bForAudit) {
        return std::string(name);
    }
    for (std::size_t row = 0; row < g_arrNameSrc.size(); ++row) {
        if (name == g_arrNameSrc[row]) {
            return std::string(g_arrNameDst[row]);
        }
    }
    return std::string(name);
}

std::string GlobalVar::auditContainedName(std::string_view name) {
    std::string result(name);
    if (!GlobalConfig::g_bForAudit) {
        return result;
    }
    for (std::size_t row = 0; row < g_arrNameSrc.size(); ++row) {
        // Byte search is safe on UTF-8: a whole character sequence can only match at a
        // character boundary.
        const auto at = result.find(g_arrNameSrc[row]);
        if (!g_arrNameSrc[row].empty() && at != std::string::npos) {
            result.replace(at, g_arrNameSrc[row].size(), g_arrNameDst[row]);
            break;
        }
    }
    return result;
}

std::int32_t GlobalVar::guildWarMirror(std::int32_t tile) {
    if (tile < 1 || tile > static_cast<std::int32_t>(g_guildWar_change_pos.size())) {
        platform::logWarning("guild-war point out of range: " + std::to_string(tile));
        return 0;
    }
    return g_guildWar_change_pos[static_cast<std::size_t>(tile - 1)];
}

} // namespace vexar
