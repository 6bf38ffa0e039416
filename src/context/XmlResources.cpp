/*
 * Turns XML resource files into plain lists of names or of name-to-text records. Both public
 * readers parse the whole file through readXml first and then walk its nodes. A file that cannot
 * be read or parsed gives a null document with no children, so the caller gets an empty list and
 * no error.
 */
#include "context/CommonFun.h"

#include <QDomDocument>
#include <QFile>

namespace {

using Record = QMap<QString, QString>;

constexpr int kHeadFields = 4;

/// Empty when the file cannot be read, or is not XML to its end.
QDomDocument readXml(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    return file.open(QIODevice::ReadOnly) && document.setContent(&file) ? document : QDomDocument();
}

/// The names and texts of the first nodes of the list.
Record readRecord(const QDomNodeList& nodes, int count)
{
    // A repeated node name keeps only its last text.
    Record record;
    for (int index = 0; index < count; ++index)
        record.insert(nodes.at(index).nodeName(), nodes.at(index).toElement().text());
    return record;
}

} // namespace

QStringList CommonFun::getProvinceNames()
{
    const QDomDocument document = readXml("Resources/BaseConfig/ProvinceWeath.xml");
    const QDomElement root = document.documentElement();
    QStringList names;
    for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        for (QDomElement place = group.firstChildElement(); !place.isNull(); place = place.nextSiblingElement())
            names.append(place.attribute("Name"));
    }
    return names;
}

QList<QMap<QString, QString>> CommonFun::readXmlRecordList(const QString& path)
{
    const QDomDocument document = readXml(path);
    const QDomNodeList nodes = document.documentElement().firstChild().childNodes();
    // Past the list's end, at() gives null nodes, which would enter the record under an empty
    // name.
    if (nodes.size() < kHeadFields)
        return {};

    // Six nodes give three records: one from the first four nodes themselves, then one from the
    // children of each of the other two.
    QList<Record> records{readRecord(nodes, kHeadFields)};
    for (int index = kHeadFields; index < nodes.size(); ++index) {
        const QDomNodeList fields = nodes.at(index).childNodes();
        records.append(readRecord(fields, fields.size()));
    }
    return records;
}
