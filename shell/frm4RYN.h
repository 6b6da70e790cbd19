#pragma once

#include "platform/Form.h"

class frm4RYN : public platform::FormOf<frm4RYN> {
    friend class platform::FormOf<frm4RYN>;
    frm4RYN() = default;

protected:
    void build() override;
};
