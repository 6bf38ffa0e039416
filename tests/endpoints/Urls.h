#pragma once

#include <QString>

// The tests name hosts by their build settings, so that they hold for any deployment.

inline QString http(const char* host, const QString& path = {})
{
    return "http://" + (host + path);
}

inline QString https(const char* host, const QString& path = {})
{
    return "https://" + (host + path);
}
