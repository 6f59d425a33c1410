// Shared by the tests of the icon widgets and of what shows icons: a window harness, a launcher
// that maps resource paths to locations below the test's own folder, pictures written there as
// PNG headers of a given size, and the loader polls that complete their loads.
#pragma once

#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "launcher/RivmoExtension.h"
#include "launcher/TolqueExtension.h"
#include "platform/loader/FileLoader.h"
#include "platform/native/FakeNativeExtensions.h"
#include "support/PngHeader.h"
#include "support/WindowHarness.h"
#include "uis/common/IconProxy.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace vexar::icontest {

// Resource paths it was told of come back as their location and size; any other path as it is,
// with the size 1, as the launcher answers for paths its resource list lacks.
class ResourceLauncher final : public ILauncher {
public:
    ResourceLauncher() : m_platformExt(m_natives), m_tolqueExt(m_natives) {}

    void place(const std::string& path, std::string location, std::int32_t size) {
        m_locations[path] = {std::move(location), size};
    }

    std::string getUrl(const std::string& path) const override {
        const auto found = m_locations.find(path);
        return found == m_locations.end() ? path : found->second.first;
    }
    std::int32_t getSize(const std::string& path) const override {
        const auto found = m_locations.find(path);
        return found == m_locations.end() ? 1 : found->second.second;
    }
    bool writeFile(std::span<const std::uint8_t>, const std::string&) override { return false; }
    void deleteFile(const std::string&) override {}
    std::optional<AccountInfo> getInfo() override { return std::nullopt; }
    void saveInfo(const std::optional<AccountInfo>&) override {}
    RivmoExtension& getPlatformExt() override { return m_platformExt; }
    TolqueExtension& getTolqueExt() override { return m_tolqueExt; }
    void setLoadingState(std::int32_t) override {}
    void setLoadProgress(double) override {}
    void removeLoading() override {}
    void quit(const std::string&) override {}
    ILoginGameRecorder* updateExt() const override { return nullptr; }
    std::string getIDFA() const override { return "00000000-0000-0000-0000-000000000000"; }
    void hideAD() override {}

private:
    std::map<std::string, std::pair<std::string, std::int32_t>> m_locations;
    platform::FakeNativeExtensions m_natives;
    RivmoExtension m_platformExt;
    TolqueExtension m_tolqueExt;
};

// What the tests see of any icon: its picture and its request.
class IconView : public IconProxy {
public:
    static const std::shared_ptr<platform::Image>& pictureOf(const IconProxy& icon) {
        return icon.*(&IconView::_image);
    }
    static bool showsPicture(const IconProxy& icon) {
        const auto& picture = pictureOf(icon);
        return picture && picture->visible() && picture->parent() == &icon;
    }
    static const std::shared_ptr<platform::FileLoader>& requestOf(const IconProxy& icon) {
        return icon.*(&IconView::_textureLoader);
    }
};

// An icon whose picture and request the tests can see.
template <typename Icon = IconProxy> class Probe : public Icon {
public:
    using Icon::Icon;
    const std::shared_ptr<platform::Image>& picture() const { return IconView::pictureOf(*this); }
    bool showsPicture() const { return IconView::showsPicture(*this); }
    const std::shared_ptr<platform::FileLoader>& request() const { return IconView::requestOf(*this); }
};

class IconTest : public testing::Test {
protected:
    IconTest() { GlobalConfig::g_Loader = &launcher; }

    // A picture of that size below the test's folder; its location.
    std::string picture(const std::string& relative, std::uint32_t width, std::uint32_t height) {
        harness.files.write(relative, testsupport::pngHeader(width, height));
        return "temp:/" + relative;
    }
    // Runs the file reads asked for so far.
    void completeLoads() {
        for (int poll = 0; poll < 3; ++poll) {
            harness.loaders.poll();
        }
    }
    std::shared_ptr<platform::LoaderGroup> iconGroup() {
        return harness.loaders.group(IconProxy::ICON_GROUP);
    }

    testsupport::WindowHarness harness;
    ResourceLauncher launcher;
};

} // namespace vexar::icontest
