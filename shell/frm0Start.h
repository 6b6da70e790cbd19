#pragma once

#include "platform/Form.h"

class frm0Start : public platform::FormOf<frm0Start> {
    friend class platform::FormOf<frm0Start>;
    frm0Start() = default;

protected:
    void build() override;
};
