// Tells VELTPLUS which window has the focus (GNOME Shell 43 and 44): the D-Bus call
// com.corvel.VELTPLUS /Focus com.corvel.VELTPLUS.Focus.WindowActivated(appId,
// wmInstance, wmClass, pid), when turned on and on each focus change. Nothing is sent
// while no window has the focus; a VELTPLUS that is not running is not started.
// GNOME Shell 45 and later run velt-focus@corvel.com instead, the same as a module.
const {Gio, GLib} = imports.gi;

function report(window) {
    if (!window)
        return;
    const appId = window.get_sandboxed_app_id() || window.get_gtk_application_id() || '';
    const pid = window.get_pid();
    const args = new GLib.Variant('(sssi)', [appId, window.get_wm_class_instance() || '',
        window.get_wm_class() || '', pid > 0 ? pid : 0]);
    Gio.DBus.session.call('com.corvel.VELTPLUS', '/Focus', 'com.corvel.VELTPLUS.Focus',
        'WindowActivated', args, null, Gio.DBusCallFlags.NO_AUTO_START, 1000, null, null);
}

class VeltFocusExtension {
    enable() {
        this._focusChanged = global.display.connect('notify::focus-window',
            () => report(global.display.focus_window));
        report(global.display.focus_window);
    }

    disable() {
        global.display.disconnect(this._focusChanged);
        this._focusChanged = null;
    }
}

function init() {
    return new VeltFocusExtension();
}
