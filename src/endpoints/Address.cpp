#include "endpoints/Address.h"

namespace endpoints {

Texts::Texts(QString prd, QString sit, QString pre, QString prexg)
    : PerEnvironment{std::move(prd), std::move(sit), std::move(pre), std::move(prexg)}
{
}

Texts::Texts(const Literals& literals) : Texts(literals.prd, literals.sit, literals.pre, literals.prexg) {}

Texts::Texts(const char* everywhere) : Texts(everywhere, everywhere, everywhere, everywhere) {}

Texts operator+(const Texts& left, const Texts& right)
{
    return {left.prd + right.prd, left.sit + right.sit, left.pre + right.pre, left.prexg + right.prexg};
}

Texts urlsOf(const Address& address)
{
    const Texts site = address.schemes + "://" + address.hosts;
    if (const auto* text = std::get_if<const char*>(&address.path))
        return site + *text;
    return site + std::get<Texts (*)()>(address.path)();
}

} // namespace endpoints
