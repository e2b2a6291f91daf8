package com.halvane.embertrays;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

// SDL's activity runs the game's SDL_main in libmain.so. The game reads its assets as plain
// files, so they are unpacked from the APK's game/ folder once per install or update and the
// game is told where with --assets. Its profile goes where SDL's pref path points on Android,
// the app's internal files folder.
public class EmberTraysActivity extends SDLActivity {
    private static final String TAG = "EmberTrays";
    private static final String APK_FOLDER = "game";
    private String assetFolder = "";

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        assetFolder = unpackAssets();
        super.onCreate(savedInstanceState);
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected String[] getArguments() {
        return new String[] {"--assets", assetFolder};
    }

    // A folder named after the install time, so an update unpacks afresh; a failed unpack logs
    // and the game reports the assets it cannot find.
    private String unpackAssets() {
        long installed = 0;
        try {
            installed = getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            Log.w(TAG, "no install time, assets are unpacked again: " + e);
        }
        File root = new File(getNoBackupFilesDir(), "assets");
        File target = new File(root, Long.toString(installed));
        File done = new File(target, ".unpacked");
        if (done.exists()) return target.getAbsolutePath();
        deleteTree(root);
        try {
            copyTree(getAssets(), APK_FOLDER, target);
            done.createNewFile();
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the game's assets: " + e);
        }
        return target.getAbsolutePath();
    }

    // An asset path with no children is a file.
    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            copyFile(assets, path, target);
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
        for (String child : children) copyTree(assets, path + "/" + child, new File(target, child));
    }

    private static void copyFile(AssetManager assets, String path, File target) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        file.delete();
    }
}
