#pragma once

// The main window reads and writes its options, layout and recent files where the
// program runs; each window test starts without them and without the start wizard.

#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"

#include <QFile>

namespace StoredOptions {

inline void Reset()
{
    for (const char* Name : {"hotzonia.dat", "mapforms.ini", "mapper.mru"})
        QFile::remove(ConfigFolder() + QString::fromLatin1(Name));
    Settings() = THotzoniaSettings();
    Settings().SetShowWizardOnStart(false);
}

} // namespace StoredOptions
