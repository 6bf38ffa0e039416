/*
 * Passes the emoticon calls of CommonFun on to EmoCommon with unchanged arguments and adds no
 * checks of its own, so both entry points give the same results.
 */
#include "common/EmoCommon.h"
#include "context/CommonFun.h"

QString CommonFun::getEmotionName(const QString& code)
{
    return EmoCommon::getEmotionName(code);
}

QString CommonFun::getEmotionCode(const QString& imageFile)
{
    return EmoCommon::getEmotionCode(imageFile);
}

QString CommonFun::textToHtmlSized(const QString& text, bool useSize, qint64 size)
{
    return EmoCommon::textToHtmlSized(text, useSize, size);
}

QString CommonFun::imageTagsToCodes(const QString& html)
{
    return EmoCommon::imageTagsToCodes(html);
}

QString CommonFun::htmlToText(const QString& text)
{
    return EmoCommon::htmlToText(text);
}
