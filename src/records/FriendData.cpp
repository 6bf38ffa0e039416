#include "records/FriendData.h"

#include <QStringList>

VcardInfo::VcardInfo(const VcardInfo& other) : VcardFields(other)
{
    signature = cleanedSignature();
}

QString VcardInfo::cleanedSignature() const
{
    return QString(signature).remove(QLatin1String("\\n"));
}

bool VcardInfo::operator==(const VcardInfo& other) const
{
    return fullversion == other.fullversion && samllversion == other.samllversion;
}

void VcardInfo::setMergedText(const QString& text)
{
    const QStringList words = text.split(' ');
    QString merged = words.first();
    for (const QString& word : words) {
        if (!word.isEmpty() && !merged.contains(word))
            merged += ' ' + word;
    }
    mergedText = merged.trimmed();
}
