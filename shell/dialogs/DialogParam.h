#pragma once

// The base of dialog parameters; a dialog that takes one casts it to its own kind.
struct DialogParam {
    virtual ~DialogParam() = default;
};
