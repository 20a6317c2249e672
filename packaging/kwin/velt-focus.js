// Tells VELTPLUS which window KWin activated, so that it can switch the mouse to the
// profile bound to it: the D-Bus call com.corvel.VELTPLUS /Focus
// com.corvel.VELTPLUS.Focus.WindowActivated(appId, wmInstance, wmClass, pid), once for
// the window active when the script starts and then on each activation.
// VELTPLUS loads it through org.kde.KWin /Scripting. Plasma 6 calls a window "window",
// Plasma 5.27 "client", and gives its WM_CLASS names as bytes.

function text(value) {
    if (value === undefined || value === null) return "";
    if (typeof value === "string") return value;
    if (value instanceof ArrayBuffer) return String.fromCharCode.apply(null, new Uint8Array(value));
    return String(value);
}

function report(window) {
    if (!window) return;
    var pid = Number(window.pid);
    callDBus("com.corvel.VELTPLUS", "/Focus", "com.corvel.VELTPLUS.Focus", "WindowActivated",
             text(window.desktopFileName), text(window.resourceName), text(window.resourceClass),
             pid > 0 ? pid : 0);
}

if (workspace.windowActivated !== undefined) {
    workspace.windowActivated.connect(report);
    report(workspace.activeWindow);
} else {
    workspace.clientActivated.connect(report);
    report(workspace.activeClient);
}
