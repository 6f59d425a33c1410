#include "models/PlatformModel.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "login/RivmoIOSService.h"
#include "login/RivmoService.h"
#include "login/kits/BD91Service.h"
#include "login/kits/BaiduService.h"
#include "login/kits/KYService.h"
#include "login/kits/LJService.h"
#include "login/kits/NuvelService.h"
#include "login/kits/OGService.h"
#include "login/kits/PPService.h"
#include "login/kits/TBPService.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"

#include <array>
#include <initializer_list>

namespace vexar {
namespace {

struct KitRow {
    std::initializer_list<std::string_view> keys;
    std::string_view kit;
};

const std::array<KitRow, 11>& kitRows() {
    static const std::array<KitRow, 11> rows = {{
        {{"nuvel", "and_t", "and_mycard"}, "NuvelService"},
        {{"pp"}, "PPService"},
        {{"tbp"}, "TBPService"},
        {{"bd91"}, "BD91Service"},
        {{"ky"}, "KYService"},
        {{"uc", "qihu", "xiaomi", "youku"}, "OGService"},
        {{"baidu"}, "BaiduService"},
        {{"ios", "ios_t"}, "NuvelIOSService"},
        {{"lj", "ljios"}, "LJService"},
        {{"and_en", "and_enoff", "and_eur", "and_euroff"}, "RivmoService"},
        {{"ios_en", "ios_eur"}, "RivmoIOSService"},
    }};
    return rows;
}

} // namespace

PlatformModel::PlatformModel() : PlatformModel(selectService) {}

PlatformModel::PlatformModel(ServiceFactory factory) : m_factory(std::move(factory)) {}

PlatformModel::~PlatformModel() = default;

std::string_view PlatformModel::kitFor(std::string_view platformKey) {
    for (const auto& row : kitRows()) {
        for (const auto key : row.keys) {
            if (key == platformKey) {
                return row.kit;
            }
        }
    }
    return {};
}

std::unique_ptr<IPlatformService> PlatformModel::selectService(const std::string& platformKey,
                                                               PlatformModel& model) {
    const auto kit = kitFor(platformKey);
    if (kit == "NuvelService") {
        return std::make_unique<NuvelService>(model.loginModel());
    }
    if (kit == "PPService") {
        return std::make_unique<PPService>(model.loginModel());
    }
    if (kit == "TBPService") {
        return std::make_unique<TBPService>(model.loginModel());
    }
    if (kit == "BD91Service") {
        return std::make_unique<BD91Service>(model.loginModel());
    }
    if (kit == "KYService") {
        return std::make_unique<KYService>(model.loginModel());
    }
    if (kit == "OGService") {
        return std::make_unique<OGService>(model.loginModel(), model.selfModel());
    }
    if (kit == "BaiduService") {
        return std::make_unique<BaiduService>(model.loginModel(), model.selfModel());
    }
    if (kit == "LJService") {
        return std::make_unique<LJService>(model.loginModel(), model.selfModel());
    }
    if (kit == "RivmoService") {
        return std::make_unique<RivmoService>(model.selfModel(), model.loginModel());
    }
    if (kit == "RivmoIOSService") {
        return std::make_unique<RivmoIOSService>(model.selfModel(), model.loginModel());
    }
    if (kit == "NuvelIOSService") {
        // NOTE: the top-up's pay table is not built yet, so no price is known for the operator
        // kit's sales figures.
        return std::make_unique<NuvelIOSService>(NuvelIOSService::PriceLookup(), model.loginModel(),
                                                 model.socketServ());
    }
    return nullptr;
}

void PlatformModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
}

void PlatformModel::postConstruct() {
    _service = m_factory ? m_factory(GlobalConfig::g_Platform, *this) : nullptr;
}

void PlatformModel::init() {
    if (_service) {
        _service->init(*m_dispatcher);
    } else {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZONE);
    }
}

void PlatformModel::login() {
    if (_service) {
        _service->login();
        m_loginModel->loginType = LoginModel::SNS;
    }
}

void PlatformModel::logout() {
    if (_service) {
        _service->logout();
    }
}

void PlatformModel::pay(const ChargeVO& item) {
    if (_service) {
        _service->pay(item);
    }
}

void PlatformModel::showPF(bool show) {
    if (_service) {
        _service->showPF(show);
    }
}

void PlatformModel::updateRoleData(std::int32_t code) {
    if (_service) {
        _service->updateRoleData(code);
    }
}

std::shared_ptr<const nlohmann::json> PlatformModel::data() const {
    return _service ? _service->data() : nullptr;
}

bool PlatformModel::isLogined() const {
    return _service ? _service->isLogined() : true;
}

void PlatformModel::accountOpForIOS(std::int32_t operation, const nlohmann::json& parameters) {
    if (auto* accountService = dynamic_cast<NuvelIOSService*>(_service.get())) {
        accountService->accountOp(operation, parameters);
    }
}

void PlatformModel::loginVerify(bool accepted) {
    if (auto* pp = dynamic_cast<PPService*>(_service.get())) {
        pp->loginVerify(accepted);
    }
}

void PlatformModel::showIM() {
    if (auto* nuvel = dynamic_cast<NuvelService*>(_service.get())) {
        nuvel->showIM();
    }
}

} // namespace vexar
