#include "common/KeyFinder.h"

#include <algorithm>

std::optional<KeyFinder::Match> KeyFinder::find(QStringView text, int from) const
{
    for (int position = from; position < text.size(); ++position) {
        if (const int index = leadingKey(text.mid(position)); index >= 0)
            return Match{position, index, m_keys[index]};
    }
    return std::nullopt;
}

int KeyFinder::leadingKey(QStringView text) const
{
    // The keys that begin with the text's first characters lie side by side, and one that ends there comes first.
    auto first = m_keys.begin();
    auto last = m_keys.end();
    int index = -1;
    for (int i = 0; i < text.size(); ++i) {
        first =
            std::partition_point(first, last, [&](const QString& key) { return key.size() <= i || key[i] < text[i]; });
        last = std::partition_point(first, last, [&](const QString& key) { return key[i] == text[i]; });
        if (first == last)
            break;
        if (first->size() == i + 1) {
            index = int(first - m_keys.begin());
            if (m_preference == Prefer::Shortest)
                break;
        }
    }
    return index;
}
