#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

/// Searches a text for many keys at once, in a time that hardly depends on their number. An empty key is never found.
class KeyFinder
{
public:
    /// Which of several keys that begin at the same position is found.
    enum class Prefer { Shortest, Longest };

    struct Match
    {
        int position;
        int index; ///< In the list of keys.
        QString key;

        int end() const { return position + key.size(); }
    };

    KeyFinder(const QStringList& ascendingKeys, Prefer preference) : m_keys(ascendingKeys), m_preference(preference) {}

    /// The earliest key from the position on.
    std::optional<Match> find(QStringView text, int from = 0) const;

private:
    /// The index of the key that the text begins with, or -1.
    int leadingKey(QStringView text) const;

    QStringList m_keys;
    Prefer m_preference;
};
