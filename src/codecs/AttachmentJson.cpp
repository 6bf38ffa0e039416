// The JSON form of a ding or duu attachment.
#include "json/Document.h"
#include "json/Lenient.h"
#include "records/AckedMsgData.h"

namespace {

/// Takes "id" and "n" into the item and answers the number under the key; touches nothing unless all three can be read.
std::optional<qint64> read(MsgFileItem& item, const QString& text, const char* numberKey)
{
    const std::optional<Json::Value> root = json::parse(text);
    if (!root || !root->isObject())
        return std::nullopt;

    const Json::Value& number = (*root)[numberKey];
    if (!json::isScalar((*root)["id"]) || !json::isScalar((*root)["n"]) ||
        !(number.isNull() || json::fitsInt64(number)))
        return std::nullopt;

    item.id = json::text(*root, "id");
    item.name = json::text(*root, "n");
    return number.asInt64();
}

Json::Value fileObject(const MsgFileItem& item)
{
    Json::Value object;
    object["id"] = json::string(item.id);
    object["n"] = json::string(item.name);
    object["sz"] = Json::Int64{item.size};
    return object;
}

} // namespace

bool MsgFileItem::fromJson(const QString& text)
{
    const std::optional<qint64> number = read(*this, text, "sz");
    size = number.value_or(size);
    return number.has_value();
}

bool MsgFileItem::fromAudioJson(const QString& text)
{
    const std::optional<qint64> number = read(*this, text, "du");
    duration = static_cast<int>(number.value_or(duration));
    return number.has_value();
}

QString MsgFileItem::toJson() const
{
    return json::compact(fileObject(*this));
}

QString MsgFileItem::toAudioJson() const
{
    Json::Value object = fileObject(*this);
    object["du"] = duration;
    return json::compact(object);
}
