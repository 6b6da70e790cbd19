#pragma once

// Qt's own texts (the file dialogs' columns and messages, the standard buttons and context menus)
// in Japanese, like the screens around them.
namespace platform {

// Loads Qt's Japanese translations into the running application; called once at start-up, after
// the application object exists. Returns false when they are not installed: Qt's texts then
// stay in English and nothing else changes.
bool installJapaneseQtTexts();

} // namespace platform
