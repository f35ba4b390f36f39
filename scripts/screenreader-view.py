"""Prints the AT-SPI view of the shown windows of the running program: one line per object."""
import sys
import time

import pyatspi


def value_of(obj):
    try:
        value = obj.queryValue()
        return f"{value.currentValue:g} [{value.minimumValue:g}..{value.maximumValue:g}]"
    except NotImplementedError:
        pass
    try:
        text = obj.queryText()
        return repr(text.getText(0, -1))
    except NotImplementedError:
        return ""


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def walk(obj, depth=0):
    states = obj.getState()
    flags = [flag for flag, state in (("focusable", pyatspi.STATE_FOCUSABLE), ("read-only", pyatspi.STATE_READ_ONLY))
             if states.contains(state)]
    parts = [obj.getRoleName(), f"name={obj.name!r}"]
    value = value_of(obj)
    if value:
        parts.append(f"value={value}")
    if obj.description:
        parts.append(f"description={obj.description!r}")
    label = labelled_by(obj)
    if label:
        parts.append(f"labelled-by={label!r}")
    if flags:
        parts.append(",".join(flags))
    print("  " * depth + " | ".join(parts))
    for child in obj:
        walk(child, depth + 1)


def press(obj, name):
    """Presses the first push button named `name` below obj, as a screen reader user does."""
    if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name == name:
        obj.queryAction().doAction(0)
        return True
    return any(press(child, name) for child in obj)


def main():
    application_name = sys.argv[1] if len(sys.argv) > 1 else "mixolant"
    button = sys.argv[2] if len(sys.argv) > 2 else None
    desktop = pyatspi.Registry.getDesktop(0)
    if button:
        if not any(press(app, button) for app in desktop if app.name == application_name):
            print(f"no button {button!r} in {application_name!r}", file=sys.stderr)
            return 1
        time.sleep(2)
    shown = 0
    for application in desktop:
        if application.name != application_name:
            continue
        for window in application:
            if window.getState().contains(pyatspi.STATE_SHOWING):
                walk(window)
                shown += 1
    if not shown:
        print(f"no window of {application_name!r} on the accessibility bus", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
