#include "records/CApplicationDataNew.h"

#include <QHash>

QList<CApplicationDataNew> CApplicationDataNew::allChildren() const
{
    QList<CApplicationDataNew> descendants;
    for (const CApplicationDataNew& child : children)
        descendants << child << child.allChildren();
    return descendants;
}

QStringList CApplicationDataNew::allChildCodes() const
{
    QStringList codes;
    for (const CApplicationDataNew& child : children)
        codes << child.appCode << child.allChildCodes();
    return codes;
}

QMultiMap<QString, CApplicationDataNew> CApplicationDataNew::childrenByCode() const
{
    QMultiMap<QString, CApplicationDataNew> descendants;
    QHash<QString, CApplicationDataNew*> directEntries;
    for (const CApplicationDataNew& child : children) {
        CApplicationDataNew*& entry = directEntries[child.appCode];
        if (entry)
            *entry = child;
        else
            entry = &descendants.insert(child.appCode, child).value();
        descendants.unite(child.childrenByCode());
    }
    return descendants;
}
