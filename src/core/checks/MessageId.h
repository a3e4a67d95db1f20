#pragma once

namespace glimforge {

// What a message to the author is about, whatever its words: the pages' checks give it
// with each refusal, the window shows each message box under it, and tests answer the
// boxes by it.
enum class MessageId {
    CancelQuestion,
    NameRefused,
    DestinationRefused,
    DestinationMissing,
    DestinationNotCreated,
    DriveUnreadable,
    DependencyNotOffered,
    StartupRefused,
    ScreenEntryRefused,
    ContentFileRefused,
    ContentListFull,
    CatalogueUnreadable,
    DestinationInUse,
    StepFailed,
    SetupKitCopyFailed,
    AnswersNotSaved,
    AnswersRefused,
    SetupNotStarted,
    DocumentNotShown,
    SiteSettingRefused,
};

}  // namespace glimforge
