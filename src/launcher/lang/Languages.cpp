/*
 * Fills the launcher's alert texts from one fixed table. The constructor turns the device language
 * into a column number, then walks the rows and copies that column's text into the member each row
 * points to. The table is constant and shared by every instance, while an instance owns its texts
 * as strings. Nothing here reads a file or the network, so the texts are there before anything has
 * loaded.
 */
#include "launcher/lang/Languages.h"

#include <array>

namespace vexar {

namespace {

constexpr const char* kTitle = "Vexar";

// The enumerators index Row::texts, so their order must match the order of the texts in each row:
// 0 English, 1 Spanish, 2 German.
enum Column : std::size_t { English, Spanish, German };

struct Row {
    // Pointer to the member this row fills, applied to an instance by the constructor. If two rows
    // named the same member, the later row would win.
    std::string Languages::*field;
    std::array<const char*, 3> texts;
};

// Compares the whole string, case included: "de" gives German, while "de-DE" or "DE" falls through
// to English.
Column columnFor(std::string_view deviceLanguage) {
    if (deviceLanguage == "es") {
        return Spanish;
    }
    if (deviceLanguage == "de") {
        return German;
    }
    return English;
}

// The English and German texts as the game has always shipped them, spelling and spacing
// included; the Spanish ones address the player as "tú", as every Spanish text of the game does.
// The last two are this launcher's own.
const std::array<Row, 18>& rows() {
    // Built once, on the first call. The size must equal the number of rows: with too few, the
    // remaining rows would hold null member pointers, which the constructor would then write
    // through; with too many, the table does not compile. A member of Languages that has no row
    // stays an empty string.
    static const std::array<Row, 18> table = {{
        {&Languages::ERROR, {"Error", "Error", "Fehler"}},
        {&Languages::NO_NETWORK,
         {"Network not connected, please check your network.",
          "No hay conexión a la red, por favor, comprueba tu conexión",
          "Keine Verbindung. Bitte Netzwerkeinstellung kontrollieren."}},
        {&Languages::OK, {"OK", "Confirmar", "OK"}},
        {&Languages::TITLE, {kTitle, kTitle, kTitle}},
        {&Languages::CONFIRM_QUIT,
         {"Confirm to quit the game?",
          "¿Seguro que quieres salir del juego?",
          "Spiel verlassen, sicher?"}},
        {&Languages::CANCEL, {"Cancel", "Cancelar", "Abbrechen"}},
        {&Languages::GETVER_ERROR,
         {"Fail to get version, please check your network.",
          "No se ha podido obtener la versión, por favor, comprueba tu conexión",
          "Version-Check fehlgeschlagen, bitte Verbindung kontrollieren."}},
        {&Languages::WARNING, {"Warning", "Advertencia", "Warnung"}},
        {&Languages::CONTINUE_UPDATE,
         {"We recommand you use WIFI to update. Your WIFI is not connected, do you want to continue?",
          "Recomienda la actualización con WLAN, detecta que la conexión WLAN actual no ha sido abierta, ¿continuar?",
          "Aktualiserung durch WLAN empfohlen. WLAN nicht geöffnet oder nicht verbunden, mit der Aktualisierung fortfahren?"}},
        {&Languages::CONTINUE, {"Continue", "Continuar", "Weiter"}},
        {&Languages::MAINTAIN,
         {"The game is currently in maintenance, please come back later.",
          "Comandante, la base está en mantenimiento, por favor, vuelve más tarde.",
          "Herr Kommandant, Basis ist im Unterhalt, bitte später inspizieren."}},
        {&Languages::NEED_FORCEUPDATE,
         {"The game needs update, please go to App Store to install new version.",
          "Actualización necesaria, por favor, instala la nueva versión desde la App Store.",
          "Aktualisierung erforderlich, bitte im App Store Aktualisierung ausführen."}},
        {&Languages::RETRY, {"Retry", "Volver a intentar", "Wiederholen"}},
        {&Languages::QUIT, {"Quit", "Salir", "Verlassen"}},
        {&Languages::UPDATE_1, {"Auto Update (", "Auto-Actualización(", "AUTO-Update("}},
        {&Languages::UPDATE_2,
         {"Failed, please try again.",
          "Por favor, inténtalo de nuevo",
          "Fehlgeschlagen, bitte wiederholen"}},
        {&Languages::STORAGE_ERROR,
         {"The game cannot save its files: the device's storage is full or cannot be written. Please free "
          "some space and try again.",
          "El juego no puede guardar sus archivos: el almacenamiento del dispositivo está lleno o no se puede "
          "escribir. Por favor, libera espacio e inténtalo de nuevo.",
          "Das Spiel kann seine Dateien nicht speichern: Der Speicher des Geräts ist voll oder nicht "
          "beschreibbar. Bitte Speicherplatz freigeben und erneut versuchen."}},
        {&Languages::FILES_DAMAGED,
         {"Some game files are damaged. Please start the game again to repair them.",
          "Algunos archivos del juego están dañados. Por favor, inicia el juego de nuevo para repararlos.",
          "Einige Spieldateien sind beschädigt. Bitte das Spiel neu starten, um sie zu reparieren."}},
    }};
    return table;
}

} // namespace

Languages::Languages(std::string_view deviceLanguage) {
    const Column column = columnFor(deviceLanguage);
    for (const Row& row : rows()) {
        // For "es" the column is 1, so the CANCEL row puts "Cancelar" into CANCEL.
        this->*row.field = row.texts[column];
    }
}

const Languages& Languages::getInstance(std::string_view deviceLanguage) {
    static const Languages instance(deviceLanguage);
    return instance;
}

} // namespace vexar
