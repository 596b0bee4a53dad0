/*
 * Maps each notice kind to the background colour its notice is shown with; every kind but Neutral
 * has a fixed colour of its own.
 */
#include "backend/notices/notice_kind.h"

#include "vantor/snack_bar_service.h"

QColor noticeColor(NoticeKind kind) {
    switch (kind) {
    case NoticeKind::Success:
        return QColor::fromRgba(0x4C02FFF4);
    case NoticeKind::Failure:
        return QColor::fromRgba(0x4CCE035F);
    case NoticeKind::Warning:
        return QColor::fromRgba(0x81FF5000);
    case NoticeKind::Reloading:
        return QColor::fromRgba(0x5CFF5100);
    case NoticeKind::IncompleteForm:
        return QColor::fromRgba(0xFFC96F46);
    case NoticeKind::SignInRejected:
        return QColor::fromRgba(0xFFE65454);
    case NoticeKind::ParentalSignInRejected:
        return QColor::fromRgba(0xFFD43EED);
    case NoticeKind::CreateHint:
        return QColor::fromRgba(0x4DD43EED);
    case NoticeKind::Alert:
        return QColor::fromRgba(0xFFE65454);
    case NoticeKind::Incompatible:
        return QColor::fromRgba(0x65C96F46);
    case NoticeKind::Neutral:
        break;
    }
    // Neutral, and any value outside the listed kinds, falls back to the snack bar's default
    // notice background.
    return SnackBarService::Notice{}.backgroundColor;
}
