#pragma once

#include <QTemporaryDir>

// A small sound theme ("velmora-gallery": ringtones and notification sounds of short tones) in
// a temporary folder that is added to the system data locations for the gallery's lifetime, so
// that its sound picker has something to list and play on any machine.
class GallerySoundTheme
{
public:
    GallerySoundTheme();

private:
    QTemporaryDir m_dir;
};
