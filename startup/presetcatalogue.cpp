#include "startup/presetcatalogue.h"

int chosenPresetRow(const QStringList &presets, const QString &chosenPreset)
{
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (!presets.at(i).isEmpty() &&
            presets.at(i).compare(chosenPreset, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return 0;
}
