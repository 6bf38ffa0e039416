#pragma once

// What the steps of take_a_step store, which the test that kills it looks for afterwards.

/// The rows of each batch: contacts, messages and sessions alike.
constexpr int kStepBatch = 20;
/// The chats without a table into which a batch of kStepBatch messages goes, in turns.
constexpr int kStepNewChats = 5;
/// The keys of the settings save, "/saved/key0" and on, which hold "old" before it and "new" after it.
constexpr int kStepSettingsKeys = 20;
/// The rows of each session and duu table that an older account keeps in basicInfo.db.
constexpr int kStepOlderRows = 3;
/// What the next sign-in writes into each stamp that it updates.
constexpr char kStepStamp[] = "next";
