#pragma once

#include "platform/Form.h"

class frm3Ck : public platform::FormOf<frm3Ck> {
    friend class platform::FormOf<frm3Ck>;
    frm3Ck() = default;

protected:
    void build() override;
};
