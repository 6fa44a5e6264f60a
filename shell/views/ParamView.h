#pragma once

// The base of view parameters. No view defines or reads one yet; a switch passes none.
struct ParamView {
    virtual ~ParamView() = default;
};
