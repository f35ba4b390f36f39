#pragma once

#include "forms/form.h"

// The active-SCR calculator's window, created hidden at start-up.
class TForm1 : public forms::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
