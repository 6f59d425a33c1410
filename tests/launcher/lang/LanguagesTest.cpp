/*
 * Checks the launcher's texts per device language. A Languages object built from a language code
 * holds the texts as plain string members, and most tests build their own and compare members with
 * literals. One test goes through the shared getInstance instead, whose language is fixed by the
 * first request in the process.
 */
#include "launcher/lang/Languages.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// Languages without texts of their own (fr, zh-CN, an empty code) fall back to English. Spanish
// and English share "Error", so only the other columns tell those two apart.
TEST(LanguagesTest, DeviceLanguageChoosesTheTexts) {
    const struct {
        const char* device;
        const char* error;
        const char* ok;
        const char* cancel;
        const char* quit;
    } cases[] = {
        {"es", "Error", "Confirmar", "Cancelar", "Salir"},
        {"de", "Fehler", "OK", "Abbrechen", "Verlassen"},
        {"en", "Error", "OK", "Cancel", "Quit"},
        {"fr", "Error", "OK", "Cancel", "Quit"},
        {"zh-CN", "Error", "OK", "Cancel", "Quit"},
        {"", "Error", "OK", "Cancel", "Quit"},
    };
    for (const auto& c : cases) {
        const Languages texts(c.device);
        EXPECT_EQ(texts.ERROR, c.error) << c.device;
        EXPECT_EQ(texts.OK, c.ok) << c.device;
        EXPECT_EQ(texts.CANCEL, c.cancel) << c.device;
        EXPECT_EQ(texts.QUIT, c.quit) << c.device;
    }
}

TEST(LanguagesTest, EveryTextIsFilledInEveryLanguage) {
    for (const char* device : {"en", "es", "de"}) {
        const Languages t(device);
        // The list is kept by hand: a text added to Languages is checked here only once its member
        // is added too.
        for (const std::string* text : {&t.ERROR, &t.NO_NETWORK, &t.OK, &t.TITLE, &t.CONFIRM_QUIT, &t.CANCEL,
                                        &t.GETVER_ERROR, &t.WARNING, &t.CONTINUE_UPDATE, &t.CONTINUE, &t.MAINTAIN,
                                        &t.NEED_FORCEUPDATE, &t.RETRY, &t.QUIT, &t.UPDATE_1, &t.UPDATE_2,
                                        &t.STORAGE_ERROR, &t.FILES_DAMAGED}) {
            EXPECT_FALSE(text->empty()) << device;
        }
        // The title is the one text expected to be the same in all three languages.
        EXPECT_EQ(t.TITLE, Languages("en").TITLE) << device;
    }
}

// Literals are compared character by character, so changing a word or a space in these texts fails
// the test.
TEST(LanguagesTest, TextsKeepTheirShippedSpellingAndSpacing) {
    EXPECT_EQ(Languages("en").CONTINUE_UPDATE,
              "We recommand you use WIFI to update. Your WIFI is not connected, do you want to continue?");
    EXPECT_EQ(Languages("de").CONTINUE_UPDATE,
              "Aktualiserung durch WLAN empfohlen. WLAN nicht geöffnet oder nicht verbunden, mit der "
              "Aktualisierung fortfahren?");
}

// The message is put together from four parts: UPDATE_1 ends with the opening bracket, the caller
// adds the file name and the closing one, and UPDATE_2 follows directly. English has a space
// before the bracket, Spanish has none.
TEST(LanguagesTest, DownloadErrorReadsWithoutASpaceAfterTheBracket) {
    const Languages english("en");
    EXPECT_EQ(english.UPDATE_1 + "res/ui/city.swf?sig=3f2a" + ")" + english.UPDATE_2,
              "Auto Update (res/ui/city.swf?sig=3f2a)Failed, please try again.");
    const Languages spanish("es");
    EXPECT_EQ(spanish.UPDATE_1 + "a.bin" + ")" + spanish.UPDATE_2, "Auto-Actualización(a.bin)Por favor, inténtalo de nuevo");
}

// The informal forms are what is pinned here: comprueba, quieres, libera, inténtalo. New Spanish
// texts should use the same address.
TEST(LanguagesTest, SpanishAddressesThePlayerAsTu) {
    const Languages spanish("es");
    EXPECT_EQ(spanish.GETVER_ERROR, "No se ha podido obtener la versión, por favor, comprueba tu conexión");
    EXPECT_EQ(spanish.CONFIRM_QUIT, "¿Seguro que quieres salir del juego?");
    EXPECT_EQ(
        spanish.STORAGE_ERROR,
        "El juego no puede guardar sus archivos: el almacenamiento del dispositivo está lleno o no se puede "
        "escribir. Por favor, libera espacio e inténtalo de nuevo.");
}

// The second request asks for es but gets the same object with the German texts. This holds only
// if nothing earlier in the process has called getInstance, which is why the other tests here
// construct their own objects.
TEST(LanguagesTest, TheInstanceKeepsTheLanguageOfItsFirstRequest) {
    const Languages& first = Languages::getInstance("de");
    const Languages& later = Languages::getInstance("es");
    EXPECT_EQ(&first, &later);
    EXPECT_EQ(later.ERROR, "Fehler");
}

TEST(LanguagesTest, TheStorageAndDamagedFilesTextsFollowTheDeviceLanguage) {
    EXPECT_EQ(Languages("de").STORAGE_ERROR,
              "Das Spiel kann seine Dateien nicht speichern: Der Speicher des Geräts ist voll oder nicht "
              "beschreibbar. Bitte Speicherplatz freigeben und erneut versuchen.");
    EXPECT_EQ(
        Languages("es").FILES_DAMAGED,
        "Algunos archivos del juego están dañados. Por favor, inicia el juego de nuevo para repararlos.");
    // An unlisted language falls back to English for this text as well.
    EXPECT_EQ(Languages("fr").STORAGE_ERROR, Languages("en").STORAGE_ERROR);
    // Guards against the storage failure being told with the text for a failed version request.
    EXPECT_NE(Languages("en").STORAGE_ERROR, Languages("en").GETVER_ERROR);
}

} // namespace
} // namespace vexar
