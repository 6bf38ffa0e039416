#pragma once

#include "records/EmptyText.h"

#include <QString>

#include <array>

/// A node of a work-bench function's menu: a row of workbenchmenutree.
struct DBMenuTreeData
{
    QString id = emptyText();
    QString name = emptyText();
    QString parentid = emptyText();
    QString url = emptyText();
    bool isleaf = false;
    int orderindex = 0;
};

/// A work-bench application as the desk lists store it. Each list keeps only the fields that concern it.
struct DBApplicationDataNew
{
    QString appcode = emptyText();
    QString name = emptyText();
    QString description = emptyText();
    QString pcappurl = emptyText();
    QString appicon = emptyText();
    bool innerbrower = false; ///< Opens in the client's own browser.
    bool isbindservice = false;
    QString sortid = emptyText();
    int level = 0;
    QString parentappcode = emptyText();
    int grouptype = 0;
    int remindversion = -1;
    int istip = 0;
    int isdelete = 0;
    int isshowname = 0;
    int isimutable = 0;
    QString appmenuname = emptyText();
    QString appsubject = emptyText();
    QString appcontactway = emptyText();
    bool inpopular = false; ///< Saving the popular list deletes an entry without it.
    int popularindex = 0;
    int orderindex = 0;
    QString version = emptyText();
    bool remind = false;
    bool infolder = false;
    QString foldername = emptyText();
    int folderindex = 0;
    bool inintellect = false; ///< Saving the intelligent list deletes an entry without it.
    bool forcerecommend = false;
    int intellectindex = 0;

    /// Carried for the host; not stored.
    struct Host
    {
        std::array<QString, 5> texts;
        int number = 0;
        bool flag = false;
    } host;
};

/// A page of the work bench's browser history.
struct BrowserHistoryData
{
    QString url = emptyText();
    QString title = emptyText();
    QString date = emptyText();
};
