#pragma once

#include "endpoints/PerEnvironment.h"

#include <QString>

#include <variant>

/// What the service addresses are made of. Client code needs only ServiceUrl.h.
namespace endpoints {

using Literals = PerEnvironment<const char*>;

/// A text for each environment. A single literal stands for the same text in all four.
struct Texts : PerEnvironment<QString>
{
    Texts(QString prd, QString sit, QString pre, QString prexg);
    Texts(const Literals& literals);
    Texts(const char* everywhere);
};

/// Joins the texts of each environment. Addresses are built this way only: QString::arg and QUrl would both damage an
/// escape such as "%3A" and a "%1" that is meant for the caller.
Texts operator+(const Texts& left, const Texts& right);

// A scheme code has a letter for each of PRD, SIT, PRE and PREXG: S is secure, P is plain.
inline constexpr Literals SSSS{"https", "https", "https", "https"};
inline constexpr Literals SSPS{"https", "https", "http", "https"};
inline constexpr Literals SSPP{"https", "https", "http", "http"};
inline constexpr Literals SPPS{"https", "http", "http", "https"};
inline constexpr Literals SPPP{"https", "http", "http", "http"};
inline constexpr Literals PPPP{"http", "http", "http", "http"};

/// All that follows the host: one text, or the function that makes it for each environment.
using Path = std::variant<const char*, Texts (*)()>;

/// Where an endpoint is found.
struct Address
{
    const Literals& schemes;
    const Literals& hosts;
    Path path;
};

/// The complete URL in each environment.
Texts urlsOf(const Address& address);

} // namespace endpoints
