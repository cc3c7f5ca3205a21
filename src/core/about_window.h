#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/splash_form.h"

namespace qorb {

inline constexpr auto productName = "Korvels QORB";

class frmAboutKorvelsSoft : public SplashForm {
public:
    /// It stays in front of `owner`.
    explicit frmAboutKorvelsSoft(QWidget& owner);

private:
    Button cmdOk{"cmdOk", Picture::Okay};
};

} // namespace qorb
