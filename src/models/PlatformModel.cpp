/*
 * Hands each call to the service in _service, and does nothing or gives a fixed answer when there
 * is none. The steps build on one another: inject() fills the beans, postConstruct() passes this
 * model to the factory, which may read them, and init() starts what the factory made.
 */
#include "models/PlatformModel.h"

#include "configs/PayConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"

namespace vexar {

PlatformModel::PlatformModel(ServiceFactory factory) : m_factory(std::move(factory)) {}

PlatformModel::~PlatformModel() = default;

void PlatformModel::inject(platform::Injector& injector) {
    // Only the address is kept, so the dispatcher must outlive this model; init() uses it untested
    // and therefore needs inject() first.
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
    injector.injectIfThere(m_payConfig);
}

void PlatformModel::postConstruct() {
    // Calling an empty std::function throws, so a model built without a factory goes on without a
    // service instead.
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
        // Set after the service's login() returns, so whatever that call runs directly still sees
        // the previous login type.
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
    if (_service) {
        _service->accountOp(operation, parameters);
    }
}

void PlatformModel::loginVerify(bool accepted) {
    if (_service) {
        _service->loginVerify(accepted);
    }
}

void PlatformModel::showIM() {
    if (_service) {
        _service->showIM();
    }
}

} // namespace vexar
