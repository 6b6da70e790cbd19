#pragma once

// Qt's own texts (the file dialogs' columns and messages, the standard buttons and context menus)
// in Japanese, like the screens around them.
namespace platform {

// Loads Qt's Japanese translations into the running application; called once at start-up, after
// the application object exists. Returns false when they are not installed: Qt's texts then
// stay in English and nothing else changes.
bool installJapaneseQtTexts();

// Makes Japanese the default locale of Qt's own widgets, whatever the environment's language
// is: the file dialogs name file types in Japanese, and every locale-aware text Qt forms follows.
void useJapaneseLocale();

} // namespace platform
